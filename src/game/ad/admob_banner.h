#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "platform/ads.h"

namespace game {

using HeldBanner = std::shared_ptr<platform::BannerView>;

// The banner at the top edge, renewed at start and at every return from the background.
class AdmobHeader : public engine::Component {
    KELO_COMPONENT(AdmobHeader)

private:
    HeldBanner _bannerView;

public:
    // A setting issued by the network, set in the scene: the code holds no network's ids.
    std::string _adUnitId;

    void HeaderShow();
    void HeaderHide();

protected:
    void start() override { RequestBanner1(); }
    void onApplicationPause(bool paused) override;

private:
    void RequestBanner1();
};

// The same banner at the bottom edge.
class AdmobFooter : public engine::Component {
    KELO_COMPONENT(AdmobFooter)

private:
    HeldBanner _bannerView;

public:
    std::string _adUnitId;  // set in the scene

    void FooterShow();
    void FooterHide();

protected:
    void start() override { RequestBanner2(); }
    void onApplicationPause(bool paused) override;

private:
    void RequestBanner2();
};

}  // namespace game
