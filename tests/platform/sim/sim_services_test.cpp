/*
 * Drives the simulated ads, consent form and share sheet of the desktop without a window, on a
 * clock the test moves. A test makes a request, advances the time and drains the queue, which runs
 * the work posted for the main thread and so delivers the callbacks. What a player would see is
 * read from the display lists of the overlays, and taps go to those same overlays. Only the
 * consent answer outlives a set of services, in a file in the data folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/sim/desktop_services.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace platform::sim;

struct Events final : Trace {
    void event(std::string_view kind, std::string_view details) override {
        lines.push_back(std::string(kind) + " " + std::string(details));
    }
    // Compares whole lines, so a test has to give the full event, including a final word such as
    // "refused".
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

// The desktop set on a clock the test moves; drain() does what the frame
// loop does with the work posted to the main thread.
struct Desktop {
    // Drawing and tapping go through services.overlays, so install has to run before either can
    // find anything.
    explicit Desktop(const std::string& ads = "", ConsentRegion consent = ConsentRegion::NotRequired)
        : sim({parseAdNetworkSettings(ads), consent, data.path()}, &queue, &events) {
        sim.install(services);
    }
    void at(double now) {
        // The clock moves before the drain, so that work falling due at this time still runs
        // within the same call.
        sim.advance(now);
        drain();
    }
    void drain() {
        for (auto& work : queue.take()) work();
    }
    // The items the overlays add to an empty frame.
    DisplayList drawn() {
        DisplayList list;
        for (Overlay* o : services.overlays) o->draw(list);
        return list;
    }
    // Only the centre of the box is used, so a button's own box can be passed as it is. The
    // overlays are asked in reverse drawing order, because the one drawn last lies on top. False
    // means that none took the tap and the game would get it.
    bool tap(Box box) {
        for (auto it = services.overlays.rbegin(); it != services.overlays.rend(); ++it)
            if ((*it)->tap(box.x, box.y)) return true;
        return false;
    }
    // The pictures and the texts the overlays draw, in drawing order.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        // The loop's reference to a member of the temporary list keeps the whole list alive until
        // the loop ends.
        for (auto& item : drawn().items) {
            // Images without a picture name are left out, so the expected lists hold named
            // pictures and texts only.
            if (auto* image = std::get_if<ImageDraw>(&item); image && !image->picture.empty())
                out.push_back(image->picture.str());
            if (auto* text = std::get_if<TextDraw>(&item)) {
                std::string letters;
                // Each letter has four vertices that carry its glyph, so one in four is read: "Ad"
                // has eight, and i takes 0 and 4. The cast to char suits plain ASCII texts only.
                for (std::size_t i = 0; i < text->vertices->size(); i += 4)
                    letters += static_cast<char>((*text->vertices)[i].glyph);
                out.push_back("\"" + letters + "\"");
            }
        }
        return out;
    }

    // sim is built from the folder's path and from pointers to queue and events, so these three
    // must be declared before it. They are then built first and destroyed after it.
    testing_support::TempDir data;
    Events events;
    MainThreadQueue queue;
    DesktopServices sim;
    Services services;
};

TEST(AdSettingsTest, ReadsEveryKeyAndRefusesWhatItCannotUse) {
    AdNetworkSettings s = parseAdNetworkSettings("fill=0.8,latency=1.5,fail=network,seed=7");
    EXPECT_DOUBLE_EQ(s.fill, 0.8);
    EXPECT_DOUBLE_EQ(s.latency, 1.5);
    EXPECT_EQ(s.fail, "network");
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(parseAdNetworkSettings("").fill, 1.0);
    // "none" is stored as an empty string, the same as giving no failure at all.
    EXPECT_EQ(parseAdNetworkSettings("fail=none").fail, "");
    EXPECT_FALSE(parseAdNetworkSettings("fill=0.5").testLook);
    // "test" is a bare word without a value and can stand among the key=value pairs.
    AdNetworkSettings test = parseAdNetworkSettings("fill=0.5,test");
    EXPECT_TRUE(test.testLook);
    EXPECT_DOUBLE_EQ(test.fill, 0.5);

    struct Bad {
        const char* text;
        const char* message;
    };
    // The last two entries show that a word without "=" is refused unless it is exactly "test";
    // "tests" does not pass as a near match.
    for (const Bad& b : {Bad{"fill=1.2", "--ads fill needs a share from 0 to 1, not \"1.2\"."},
                         Bad{"latency=-1", "--ads latency needs a number of seconds up to 3600, not \"-1\"."},
                         Bad{"fail=sometimes",
                             "--ads fail must be none, network, internal, invalid or no-fill, "
                             "not \"sometimes\"."},
                         Bad{"speed=2", "--ads knows fill, latency, fail and seed, not \"speed\"."},
                         Bad{"fill", "--ads takes test or key=value pairs separated by commas, not \"fill\"."},
                         Bad{"tests", "--ads takes test or key=value pairs separated by commas, not \"tests\"."}}) {
        try {
            parseAdNetworkSettings(b.text);
            // Reached only when the parser did not throw.
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const SettingsError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
    EXPECT_EQ(parseConsentRegion("required"), ConsentRegion::Required);
    EXPECT_THROW(parseConsentRegion("maybe"), SettingsError);
}

// What one load reported. The defaulted comparison lets whole vectors of outcomes be checked with
// EXPECT_EQ.
struct Outcome {
    bool filled;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

// Asks for all the ads before the clock moves, so they wait out the same latency. The checks at
// 0.4 and 0.5 s enclose the default latency, so settings passed here must not change it.
std::vector<Outcome> loadMany(const std::string& settings, int count) {
    Desktop d(settings);
    std::vector<Outcome> out;
    for (int i = 0; i < count; ++i)
        d.sim.ads.loadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> e) {
            out.push_back({ad != nullptr, e ? e->text() : ""});
        });
    d.at(0.4);
    EXPECT_TRUE(out.empty()) << "answered before the latency";
    d.at(0.5);
    return out;
}

TEST(SimAdsTest, LoadsAnswerAfterTheLatencyWithASeededFillOrTheChosenFailure) {
    auto half = loadMany("fill=0.5,seed=3", 40);
    ASSERT_EQ(half.size(), 40u);
    EXPECT_EQ(half, loadMany("fill=0.5,seed=3", 40));  // the same run twice
    auto filled = std::count_if(half.begin(), half.end(), [](const Outcome& o) { return o.filled; });
    // At a fill of 0.5, 20 of the 40 loads are expected, with a standard deviation of about 3.2.
    // The bounds lie 12 away on either side, and the fixed seed keeps the count the same in each
    // run.
    EXPECT_GT(filled, 8);
    EXPECT_LT(filled, 32);
    // A load reports either an ad or an error text, never both and never neither.
    for (const Outcome& o : half) EXPECT_EQ(o.error, o.filled ? "" : "code 3: No fill.");

    // The fill is left at its default of 1 here, so the chosen failure wins over a full fill.
    EXPECT_EQ(loadMany("fail=network", 1), (std::vector<Outcome>{{false, "code 2: Network error."}}));
    EXPECT_EQ(loadMany("fill=0", 1), (std::vector<Outcome>{{false, "code 3: No fill."}}));
}

TEST(SimAdsTest, AnInterstitialCoversTheScreenTakesEveryTapAndClosesWithItsButton) {
    Desktop d;
    std::shared_ptr<InterstitialAd> ad;
    d.sim.ads.loadInterstitial("kelo-house/test-interstitial", {}, [&](auto loaded, auto) { ad = loaded; });
    d.at(0.5);
    ASSERT_TRUE(ad && ad->canShowAd());
    // A loaded ad that is not yet shown draws nothing and lets taps through to the game.
    EXPECT_TRUE(d.drawn().items.empty());
    EXPECT_FALSE(d.tap({0, 0}));

    ad->show();
    // The ad is used up as soon as it is shown, not when it is closed.
    EXPECT_FALSE(ad->canShowAd());
    DisplayList shown = d.drawn();
    // The cover must be the first item, as what is drawn after it lies on top of it.
    auto& cover = std::get<ImageDraw>(shown.items.at(0));
    EXPECT_EQ(cover.width, 1080);
    EXPECT_EQ(cover.height, 1920);
    EXPECT_TRUE(d.tap({0, 0}));  // the game under it sees nothing
    EXPECT_TRUE(d.sim.ads.showingInterstitial());
    EXPECT_TRUE(d.tap(d.sim.ads.closeButton()));
    EXPECT_FALSE(d.sim.ads.showingInterstitial());
    EXPECT_TRUE(d.drawn().items.empty());
    // A second show of the same ad raises no overlay and leaves only a refused event in the trace.
    ad->show();  // spent
    EXPECT_TRUE(d.events.has("ad show interstitial kelo-house/test-interstitial refused"));
}

TEST(SimAdsTest, BannersAppearAtTheirEdgeOnceLoadedAndGoWithHideOrDestroy) {
    Desktop d;
    AdSize size = d.sim.ads.currentOrientationAnchoredAdaptiveBannerAdSize(AdSize::FullWidth);
    auto top = d.sim.ads.createBanner("top-unit", size, AdPosition::Top);
    auto bottom = d.sim.ads.createBanner("bottom-unit", size, AdPosition::Bottom);
    top->loadAd({});
    bottom->loadAd({});
    EXPECT_TRUE(d.drawn().items.empty());
    d.at(0.5);
    std::vector<float> edges;
    // Only the full-width boxes are the banners themselves. y is the centre, so half the height is
    // added away from the middle of the screen: a banner 150 high at y 885 gives 885 + 75 = 960,
    // the top edge, and one at -885 gives -960.
    for (auto& item : d.drawn().items)
        if (auto* box = std::get_if<ImageDraw>(&item); box && box->width == 1080)
            edges.push_back(box->y + (box->y > 0 ? box->height / 2 : -box->height / 2));
    EXPECT_EQ(edges, (std::vector<float>{960, -960}));

    top->hide();
    bottom->destroy();
    EXPECT_TRUE(d.drawn().items.empty());
    // A hidden banner keeps its loaded ad, so it comes back without another loadAd; destroy is for
    // good.
    top->show();
    EXPECT_FALSE(d.drawn().items.empty());
}

// The game's own ads unless --ads test asks for labelled ones. Either way the
// opening ad closes where the walk-throughs tap, at (380, 820).
TEST(SimAdsTest, HouseAdsShowTheGamesPagesMarkedAdAndTestAdsNameTheirUnit) {
    // banners is what both banners draw together; first and second are what the two interstitials
    // draw, in the order they were loaded.
    struct Case {
        const char* settings;
        std::vector<std::string> banners, first, second;
    };
    const Case cases[] = {
        {"",
         {"pictures/ad_banner_follow.png", "\"Ad\"", "pictures/ad_banner_hint.png", "\"Ad\""},
         {"pictures/ad_interstitial_hint.png", "\"Ad\"", "pictures/ad_close.png"},
         {"pictures/ad_interstitial_follow.png", "\"Ad\"", "pictures/ad_close.png"}},
        {"test",
         {"\"Test banner (top)\"", "\"Test banner (bottom)\""},
         {"\"Test interstitial\"", "\"opening\"", "\"Close\""},
         {"\"Test interstitial\"", "\"return\"", "\"Close\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Desktop d(c.settings);
        AdSize size = d.sim.ads.currentOrientationAnchoredAdaptiveBannerAdSize(AdSize::FullWidth);
        auto top = d.sim.ads.createBanner("top", size, AdPosition::Top);
        auto bottom = d.sim.ads.createBanner("bottom", size, AdPosition::Bottom);
        top->loadAd({});
        bottom->loadAd({});
        // Filled in the order the answers arrive, which must be the order of the requests: the
        // loop below takes index 0 for "opening".
        std::vector<std::shared_ptr<InterstitialAd>> ads;
        for (const char* unit : {"opening", "return"})
            d.sim.ads.loadInterstitial(unit, {}, [&](auto loaded, auto) { ads.push_back(loaded); });
        d.at(0.5);
        EXPECT_EQ(d.shown(), c.banners);
        // The banners go first, so that shown() lists nothing but the interstitial.
        top->destroy();
        bottom->destroy();
        for (std::size_t i = 0; i < ads.size(); ++i) {
            ads[i]->show();
            EXPECT_EQ(d.shown(), i == 0 ? c.first : c.second);
            // The fixed point is tapped instead of closeButton(), so moving the button away from
            // where the scripts tap fails here. Closing also clears the screen for the next ad.
            EXPECT_TRUE(d.tap({380, 820, 0, 0}));
            EXPECT_FALSE(d.sim.ads.showingInterstitial());
        }
    }
}

TEST(SimSecondAdsTest, ShowsAHouseAdClosedByItsCornerButton) {
    Desktop d;
    // The empty listeners leave every callback unset; this test looks only at the screen.
    d.sim.secondAds.initialize("1234", true, {});
    d.sim.secondAds.load("placement", {});
    d.at(0.5);
    d.sim.secondAds.show("placement", {});
    // This network starts with the follow page, whereas the first interstitial of the other one
    // shows the hint page.
    EXPECT_EQ(d.shown(),
              (std::vector<std::string>{"pictures/ad_interstitial_follow.png", "\"Ad\"", "pictures/ad_close.png"}));
    EXPECT_TRUE(d.tap(d.sim.secondAds.closeButton()));
    EXPECT_FALSE(d.sim.secondAds.showing());
}

TEST(SimConsentTest, RequiredAsksOnTheFirstRunOnlyAndTheStoredAnswerDecidesAds) {
    // button is the choice tapped on the first run, and allows says whether ads may be requested
    // afterwards.
    struct Case {
        Box button;
        bool allows;
    };
    for (const Case& c : {Case{SimConsent::agreeButton(), true}, Case{SimConsent::declineButton(), false}}) {
        // The folder lives outside the run loop, while queue, events and services are built anew
        // for each run. The second run can therefore know the answer only from the file, as after
        // a restart.
        testing_support::TempDir folder;
        for (int run = 1; run <= 2; ++run) {
            MainThreadQueue queue;
            Events events;
            DesktopServices sim({{}, ConsentRegion::Required, folder.path()}, &queue, &events);
            int answered = 0;
            // Counts the calls that came without an error, so a callback that runs twice shows up
            // as 2.
            sim.consent.loadAndShowConsentFormIfRequired([&](auto error) { answered += !error; });
            for (auto& work : queue.take()) work();
            if (run == 1) {
                EXPECT_TRUE(sim.consent.formShowing());
                EXPECT_FALSE(sim.consent.canRequestAds());
                EXPECT_TRUE(sim.consent.tap(0, 700));  // modal: off the buttons, still its tap
                EXPECT_EQ(answered, 0);
                EXPECT_TRUE(sim.consent.tap(c.button.x, c.button.y));
                // The answer reaches the callback through the queue, so it has to be drained once
                // more after the tap.
                for (auto& work : queue.take()) work();
            }
            EXPECT_FALSE(sim.consent.formShowing());
            // Declining is an answer too: the callback comes without an error, and only
            // canRequestAds differs. On the second run it comes with no tap at all.
            EXPECT_EQ(answered, 1) << "run " << run;
            EXPECT_EQ(sim.consent.canRequestAds(), c.allows) << "run " << run;
        }
    }
}

// What stands at consent.txt is read only as far as an answer goes: a pipe
// nobody writes to, an endless device or a huge file cost the start nothing
// and count as never asked; a short answer without its newline still counts.
TEST(SimConsentTest, OnlyTheStartOfARegularFileIsReadAsTheAnswer) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // Whether the file counts as a stored answer, which for the granted text means that ads
        // may be requested.
        bool asked;
    };
    const Case cases[] = {
        {"a named pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
        {"a link to /dev/zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, false},
        {"2 GiB without a newline",
         [](const auto& f) {
             // The temporary stream closes at the end of this statement, so the text is in the
             // file before truncate lengthens it. Zero bytes then follow "granted" where a newline
             // or the end should be. The shift is done in off_t, as 2 << 30 is 2147483648, one
             // more than a 32-bit int holds.
             std::ofstream(f) << "consent=granted";
             ASSERT_EQ(::truncate(f.c_str(), off_t{2} << 30), 0);  // sparse: no disk is used
         },
         false},
        {"the answer without its newline", [](const auto& f) { std::ofstream(f) << "consent=granted"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir folder;
        // The file is put in place before the services are built, as it would be at a program
        // start. Opening a pipe without a writer for plain reading would block the test here.
        c.make(folder.path() / "consent.txt");
        MainThreadQueue queue;
        Events events;
        DesktopServices sim({{}, ConsentRegion::Required, folder.path()}, &queue, &events);
        EXPECT_EQ(sim.consent.canRequestAds(), c.asked);
    }
}

TEST(SimConsentTest, NotRequiredNeedsNoFormAndAllowsAds) {
    Desktop d;
    bool answered = false;
    d.sim.consent.requestConsentInfoUpdate({}, [&](auto error) { answered = !error; });
    d.at(0.5);
    // The call is made even though no form is needed, to show that it puts none on the screen.
    d.sim.consent.loadAndShowConsentFormIfRequired([](auto) {});
    d.drain();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(d.sim.consent.formShowing());
    EXPECT_TRUE(d.sim.consent.canRequestAds());
}

TEST(SimSecondAdsTest, AShowBeforeTheLoadIsRefusedAndALoadedOneRunsToCompletion) {
    Desktop d;
    // All callbacks write to one list, so the final comparison also checks their order across
    // initialization, load and show.
    std::vector<std::string> heard;
    SecondAdsShowListener show{
        [&](const std::string& p, SecondAdsShowError e, const std::string&) {
            heard.push_back("failure " + p + " " + std::string(errorName(e)));
        },
        [&](const std::string& p) { heard.push_back("start " + p); },
        [&](const std::string& p) { heard.push_back("click " + p); },
        [&](const std::string& p, SecondAdsShowCompletionState) { heard.push_back("complete " + p); }};
    // This show comes before initialize, so it must fail with NOT_INITIALIZED, not NOT_READY.
    d.sim.secondAds.show("Interstitial_Android", show);
    d.sim.secondAds.initialize("1234", true, {[&] { heard.push_back("initialized"); }, nullptr});
    // Asked for while initialization is still pending; the load must nevertheless report after
    // "initialized".
    d.sim.secondAds.load("Interstitial_Android",
                         {[&](const std::string& p) { heard.push_back("loaded " + p); }, nullptr});
    d.at(0.5);
    d.sim.secondAds.show("Interstitial_Android", show);
    d.drain();
    // A tap away from the close button counts as a click and leaves the ad open; the tap on the
    // button then completes it.
    EXPECT_TRUE(d.tap({0, 0}));
    EXPECT_TRUE(d.tap(d.sim.secondAds.closeButton()));
    d.drain();
    d.sim.secondAds.show("Interstitial_Android", show);  // spent by the show
    d.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"failure Interstitial_Android NOT_INITIALIZED", "initialized",
                                               "loaded Interstitial_Android", "start Interstitial_Android",
                                               "click Interstitial_Android", "complete Interstitial_Android",
                                               "failure Interstitial_Android NOT_READY"}));
}

TEST(SimShareSheetTest, ShowsThePictureOpensTheFileCopiesTheLinkAndCloses) {
    Desktop d;
    std::vector<std::string> opened, copied;
    // Recorders replace the two actions, so the test starts no viewer and leaves the clipboard
    // alone.
    d.sim.shareSheet.openFile = [&](const std::string& url) { opened.push_back(url); };
    d.sim.shareSheet.copyText = [&](const std::string& text) { copied.push_back(text); };
    // The space in the name is deliberate: the sheet draws the plain path, but the URL it opens
    // must carry %20 instead.
    auto file = d.data.path() / "cache" / "shared img.png";
    d.sim.shareSheet.open({file, "", "Share", "https://example.com/store"});

    bool pictureShown = false;
    for (auto& item : d.drawn().items)
        if (auto* image = std::get_if<ImageDraw>(&item)) pictureShown |= image->picture == file.string();
    EXPECT_TRUE(pictureShown);
    EXPECT_TRUE(d.tap(SimShareSheet::openButton()));
    EXPECT_TRUE(d.tap(SimShareSheet::copyButton()));
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + d.data.path().string() + "/cache/shared%20img.png"}));
    EXPECT_EQ(copied, (std::vector<std::string>{"https://example.com/store"}));
    // Opening the file and copying the link both leave the sheet open; only its close button ends
    // it, and taps then fall through to the game.
    EXPECT_TRUE(d.sim.shareSheet.isOpen());
    EXPECT_TRUE(d.tap(SimShareSheet::closeButton()));
    EXPECT_FALSE(d.sim.shareSheet.isOpen());
    EXPECT_FALSE(d.tap({0, 0}));
}

}  // namespace
