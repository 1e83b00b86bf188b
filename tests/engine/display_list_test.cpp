// What the frame lists: only what can show, listed again only after a change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Each test writes its own scene, changes objects between frames and compares what the world's
// display list then holds.
class DisplayListTest : public ::testing::Test {
protected:
    // Takes the inside of the objects array, so several objects go in separated by commas. The
    // scene is written first and a new game is made for it.
    void load(const std::string& objects) {
        scenes.write("scene.json", R"({"objects": [)" + objects + "]}");
        game = std::make_unique<testing_support::TestGame>(scenes.path());
        game->world->loadScene("scene");
        game->frame();
    }
    // The pictures and the first letters of the texts in the next frame's list.
    std::vector<std::string> listed() {
        // The frame comes first because a change to an object shows in the list only once a frame
        // has been run.
        game->frame();
        std::vector<std::string> out;
        for (const auto& item : game->world->displayList().items) {
            if (auto* image = std::get_if<platform::ImageDraw>(&item)) out.push_back(image->picture.str());
            if (auto* text = std::get_if<platform::TextDraw>(&item))
                out.push_back(std::string("text ") + static_cast<char>(text->vertices->front().glyph));
        }
        return out;
    }
    engine::Image& image(const std::string& path) { return *game->object(path).getComponent<engine::Image>(); }

    testing_support::TempDir scenes;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(DisplayListTest, WhatLiesOffTheCanvasIsLeftOutUntilItComesIntoSight) {
    load(R"({"name": "Strip", "children": [
              {"name": "Here", "size": [1080, 1920], "components": [{"type": "Image", "picture": "here.png"}]},
              {"name": "Next", "position": [2500, 0], "size": [1080, 1920],
               "components": [{"type": "Image", "picture": "next.png"}],
               "children": [{"name": "Label", "size": [200, 50], "components": [{"type": "Text", "text": "N"}]}]}]},
            {"name": "Hidden", "active": false, "size": [100, 100], "components": [{"type": "Image", "picture": "hidden.png"}]})");
    EXPECT_EQ(listed(), (std::vector<std::string>{"here.png"}));
    // Next stood at 2500, its left edge at 1960, well past the canvas edge at 540. Moving the
    // strip by -2500 centres it and sends Here out to -2500.
    game->object("Strip").setLocalPosition({-2500, 0, 0});
    EXPECT_EQ(listed(), (std::vector<std::string>{"next.png", "text N"}));
    game->object("Strip/Next/Label").setLocalPosition({-2500, 0, 0});  // off the canvas on its own
    EXPECT_EQ(listed(), (std::vector<std::string>{"next.png"}));
    // Label now sits at 0 + 2500 - 2500 = 0, in sight while its parent Next is not. A child is
    // therefore judged by its own place and can't be skipped along with its parent.
    game->object("Strip").setLocalPosition({0, 0, 0});
    game->object("Hidden").setActive(true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"here.png", "text N", "hidden.png"}));
}

// An object has no area of its own here; its letters reach onto the canvas.
TEST_F(DisplayListTest, ATextReachingOverItsObjectIsListedWhereverItsLettersShow) {
    // The object stands at x = 700, 160 beyond the canvas edge at 540. The long text reaches back
    // over that distance, while half the width of a single W doesn't.
    load(R"({"name": "Edge", "position": [700, 0], "components": [{"type": "Text", "text": "Wide enough to show",
             "fontSize": 60}]})");
    EXPECT_EQ(listed(), (std::vector<std::string>{"text W"}));
    game->object("Edge").getComponent<engine::Text>()->setText("W");  // now wholly off the canvas
    EXPECT_TRUE(listed().empty());
    game->object("Edge").getComponent<engine::Text>()->setText("Wide enough to show");
    EXPECT_EQ(listed(), (std::vector<std::string>{"text W"}));
}

TEST_F(DisplayListTest, EveryChangeOfWhatShowsReachesTheNextList) {
    load(R"({"name": "Picture", "size": [400, 400], "components": [{"type": "Image", "picture": "a.png"}]},
            {"name": "Bar", "position": [0, -500], "size": [400, 40], "components": [{"type": "Slider"}]})");
    // Returns a copy of the first item, which is the picture because it comes before the bar in
    // the scene. The frame inside means each setter below is tested alone, so one that failed to
    // renew the list couldn't hide behind another.
    auto imageDraw = [&] {
        game->frame();
        return std::get<platform::ImageDraw>(game->world->displayList().items.front());
    };
    image("Picture").setPicture("b.png");
    EXPECT_EQ(imageDraw().picture, "b.png");
    image("Picture").setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(imageDraw().color.a, 0.5f);
    image("Picture").setFillAmount(0.25f);
    EXPECT_EQ(imageDraw().fill, 0.25f);
    game->object("Picture").setRotation(30);
    EXPECT_EQ(imageDraw().rotation, 30);
    game->object("Picture").setSize({100, 100});
    EXPECT_EQ(imageDraw().width, 100);
    game->object("Bar").getComponent<engine::Slider>()->setValue(0.75f);
    game->frame();
    // The bar is the last object in the scene, so its draw is at the back of the list.
    EXPECT_EQ(std::get<platform::SliderDraw>(game->world->displayList().items.back()).fraction, 0.75f);
    image("Picture").setEnabled(false);
    game->frame();
    // With the picture disabled just the slider is left.
    EXPECT_EQ(game->world->displayList().items.size(), 1u);
}

// Frames at rest hand the renderer the text's own mesh, not a copy of it.
TEST_F(DisplayListTest, ATextSharesItsMeshWithTheListAndKeepsItWhileARendererHoldsIt) {
    load(R"({"name": "Words", "size": [600, 100], "components": [{"type": "Text", "text": "Hello"}]})");
    auto& text = *game->object("Words").getComponent<engine::Text>();
    auto meshOfList = [&] {
        game->frame();
        return std::get<platform::TextDraw>(game->world->displayList().items.front()).vertices;
    };
    auto held = meshOfList();  // as a renderer keeps the frame it showed
    // Compares addresses, not contents, as a copy with equal vertices would pass the weaker check.
    EXPECT_EQ(held.get(), &text.mesh());
    // A second frame without a change must hand out the same mesh again.
    EXPECT_EQ(meshOfList(), held);
    text.setText("Help");
    // The old mesh is still held at this point, so the new text needs a mesh of its own; writing
    // into the old one would change a frame that is still in use.
    auto next = meshOfList();
    EXPECT_NE(next, held);
    // Each letter takes four vertices: five letters make 20, and the four of "Help" make 16.
    EXPECT_EQ(held->size(), 20u) << "the mesh a renderer holds is left as it was";
    EXPECT_EQ(next->size(), 16u);
}

}  // namespace
