#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/errors.h"
#include "engine/field_codec.h"
#include "engine/game_object.h"
#include "engine/operation.h"
#include "engine/ref.h"
#include "engine/registry.h"
#include "engine/ui/image.h"
#include "game/flags.h"
#include "game/kelo_audio_manager.h"

namespace game {

// The values one dial takes, in stepping order: first, first + 1, ... first + count - 1, then first again.
struct DialShape {
    int first = 0;
    int count = 0;
    constexpr bool holds(int v) const { return v >= first && v < first + count; }
};

inline constexpr int kNoFlag = -1;

template <std::size_t N>
constexpr std::array<DialShape, N> ordinaryDials(int values) {
    std::array<DialShape, N> dials{};
    for (auto& d : dials) d = {0, values};
    return dials;
}

// Whether a lock's built-in solution is one its dials can show.
template <class Lock>
constexpr bool defaultAnswerFits() {
    if (Lock::kDefaultAnswer.size() != Lock::kDials.size()) return false;
    for (std::size_t k = 0; k < Lock::kDials.size(); ++k)
        if (!Lock::kDials[k].holds(Lock::kDefaultAnswer[k])) return false;
    return true;
}

// The setting that opens a lock, one value per dial. A scene value of another
// length, or with a value a dial cannot take, fails the scene's load.
template <class Lock>
struct DialSolution {
    std::vector<int> values;
};

// What a lock shows a tool that plays the rooms (the solver): its dial
// buttons, how many taps each dial needs to show the solution from where it
// stands, and which binding is its answer button.
class DialPuzzle {
public:
    virtual ~DialPuzzle() = default;
    virtual std::size_t dialCount() const = 0;
    virtual engine::GameObject* dialButton(std::size_t k) const = 0;
    virtual int tapsToSolution(std::size_t k) const = 0;
    virtual bool isAnswer(const engine::Binding& binding) const = 0;
    // The flag an opening sets (kNoFlag for none), and the flags it needs set.
    virtual int successFlag() const = 0;
    virtual std::vector<int> requiredFlags() const = 0;
};

// The mechanism every dial lock shares: dials that step forward and wrap,
// a picture per value on each dial's button, and an answer check. Each lock
// is a class of its own on top of it, with its numbers and its target view:
// kDials (the values of each dial, whose first is its start), kPictures,
// kRequiredFlags, kSuccessFlag (kNoFlag for none) and kDefaultAnswer.
template <class Lock>
class DialLock : public engine::Component, public DialPuzzle {
public:
    engine::Ref<engine::GameObject> PanelRooms;
    std::vector<engine::Ref<engine::GameObject>> boxButton = std::vector<engine::Ref<engine::GameObject>>(dials());
    std::vector<std::string> boxPicture = std::vector<std::string>(Lock::kPictures);
    DialSolution<Lock> answer{std::vector<int>(Lock::kDefaultAnswer.begin(), Lock::kDefaultAnswer.end())};

    static constexpr std::size_t dials() { return Lock::kDials.size(); }

    std::size_t dialCount() const override { return dials(); }
    engine::GameObject* dialButton(std::size_t k) const override {
        return k < boxButton.size() ? boxButton[k].get() : nullptr;
    }
    // Dials only step forward, so a dial past the solution goes round.
    int tapsToSolution(std::size_t k) const override {
        const DialShape& shape = Lock::kDials[k];
        return ((answer.values[k] - buttonNumber[k]) % shape.count + shape.count) % shape.count;
    }
    bool isAnswer(const engine::Binding& binding) const override {
        return binding.target.get() == this && binding.operation && binding.operation->name == "AnswerButton";
    }
    int successFlag() const override { return Lock::kSuccessFlag; }
    std::vector<int> requiredFlags() const override {
        return {Lock::kRequiredFlags.begin(), Lock::kRequiredFlags.end()};
    }

    // The dials' values; put back, each dial's button shows its value's picture again.
    void saveState(std::vector<std::int32_t>& out) const override {
        out.insert(out.end(), buttonNumber.begin(), buttonNumber.end());
    }
    void restoreState(std::span<const std::int32_t> words) override {
        for (std::size_t k = 0; k < dials() && k < words.size(); ++k) {
            buttonNumber[k] = words[k];
            auto v = static_cast<std::size_t>(words[k]);
            engine::GameObject* button = dialButton(k);
            engine::Image* image = button ? button->template getComponent<engine::Image>() : nullptr;
            if (image && v < boxPicture.size()) image->setPicture(boxPicture[v]);
        }
    }

    // The fields under their own names, on the lock's own type.
    static void describeFields(engine::TypeBuilder<Lock>& type) {
        type.field("PanelRooms", static_cast<engine::Ref<engine::GameObject> Lock::*>(&DialLock::PanelRooms));
        type.field("boxButton", static_cast<decltype(boxButton) Lock::*>(&DialLock::boxButton));
        type.asset("boxPicture", static_cast<decltype(boxPicture) Lock::*>(&DialLock::boxPicture));
        type.field("answer", static_cast<DialSolution<Lock> Lock::*>(&DialLock::answer));
    }

protected:
    // Dials take their start values; the scene already shows their pictures.
    void start() override {
        for (std::size_t k = 0; k < dials(); ++k) buttonNumber[k] = Lock::kDials[k].first;
    }

    // The sound first, then the step.
    void push(void (Lock::*stepOperation)(int), int buttonNo) {
        keloAudioManager::Instance().PlaySE(3);
        (static_cast<Lock&>(*this).*stepOperation)(buttonNo);
    }

    // One step of dial `buttonNo` through the values first ... first + count - 1.
    void step(int buttonNo, DialShape shape) {
        if (buttonNo < 0 || static_cast<std::size_t>(buttonNo) >= dials())
            throw engine::MissingReference(type().name + " has no dial " + std::to_string(buttonNo));
        auto k = static_cast<std::size_t>(buttonNo);
        int v = buttonNumber[k] + 1;
        if (v >= shape.first + shape.count) v = shape.first;
        // A scene without the button or picture refuses the step and the dial keeps its value.
        if (k >= boxButton.size() || static_cast<std::size_t>(v) >= boxPicture.size())
            throw engine::MissingReference(type().name + " has no button or picture for dial " +
                                           std::to_string(buttonNo) + " at value " + std::to_string(v));
        engine::Image* image = boxButton[k]->template getComponent<engine::Image>();
        if (!image) throw engine::MissingReference(boxButton[k]->path() + " has no Image for its dial");
        buttonNumber[k] = v;
        image->setPicture(boxPicture[static_cast<std::size_t>(v)]);
    }

    // True when the setting and the required flags open the lock: then the
    // success flag is set and SE 4 played, and the caller moves on. Else SE 5 alone.
    bool opens() {
        bool correct = std::equal(buttonNumber.begin(), buttonNumber.end(), answer.values.begin(), answer.values.end());
        if (correct)
            for (int f : Lock::kRequiredFlags) correct = correct && flag::isSet(f);
        if (!correct) {
            keloAudioManager::Instance().PlaySE(5);
            return false;
        }
        if (Lock::kSuccessFlag >= 0) flag::set(Lock::kSuccessFlag, true);
        keloAudioManager::Instance().PlaySE(4);
        return true;
    }

private:
    std::vector<int> buttonNumber = std::vector<int>(dials());
};

}  // namespace game

namespace engine {

template <class Lock>
struct FieldCodec<game::DialSolution<Lock>> {
    static void read(const nlohmann::json& v, game::DialSolution<Lock>& out, FieldContext& ctx) {
        const auto& dials = Lock::kDials;
        if (!v.is_array() || v.size() != dials.size())
            return ctx.fail("expected a list of " + std::to_string(dials.size()) + " dial values");
        std::vector<int> values;
        for (std::size_t k = 0; k < dials.size(); ++k) {
            const game::DialShape& d = dials[k];
            if (!v[k].is_number_integer() || v[k].get<long long>() < d.first ||
                v[k].get<long long>() >= d.first + d.count)
                return ctx.fail("[" + std::to_string(k) + "]: expected a whole number from " + std::to_string(d.first) +
                                " to " + std::to_string(d.first + d.count - 1));
            values.push_back(v[k].get<int>());
        }
        out.values = std::move(values);
    }
};

}  // namespace engine
