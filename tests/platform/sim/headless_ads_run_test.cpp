// The kelo program with the desktop stand-ins, run headless as a tool would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace {

// Starts the program named by KELO_BINARY through the shell and judges it by its exit status and
// its printed trace. Each test builds an argument string, with a script file of timed taps where a
// player is needed, hands it to kelo() and searches the captured text, with inOrder() where the
// sequence matters. Runs that share a data folder share what the program stored there, which is
// how the first test makes a second start remember the consent answer.
struct Result {
    // The exit code, or -1 when the program did not exit by itself, for example when a signal
    // ended it.
    int status;
    std::string out;
};

// The shell splits args at spaces, so a path with a space in it would have to arrive quoted.
// Standard error is merged into the same pipe, so out holds messages from both streams.
Result kelo(const std::string& args) {
    FILE* pipe = ::popen((std::string(KELO_BINARY) + " " + args + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // pclose returns a wait status, not the exit code: on Linux, exit code 2 arrives as 512.
    // WEXITSTATUS means something only after WIFEXITED has said yes.
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The trace lines that contain each piece, in this order.
::testing::AssertionResult inOrder(const std::string& trace, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const auto& piece : pieces) {
        std::size_t found = trace.find(piece, at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "missing, or out of order: " << piece;
        // The next search starts behind this match, so a piece listed twice must occur twice, as
        // "ad banner top create" does below. Other trace lines may lie in between.
        at = found + piece.size();
    }
    return ::testing::AssertionSuccess();
}

TEST(HeadlessAdsRunTest, ConsentOpeningAdBannersReturnCoverAndShareShowInTheTrace) {
    testing_support::TempDir dir;
    // Each line begins with its time in seconds. The return to the foreground at 13 brings up an
    // ad, and the tap at 13.5 hits its close button; that ad has to be gone before the tap at 14
    // can reach the Share button.
    auto script = dir.write("script.txt",
                            "4 tap -220 -200\n"  // the consent dialog's agree button
                            "9.5 tap Canvas/NewGame\n"
                            "12 background\n"
                            "13 foreground\n"
                            "13.5 tap 380 820\n"
                            "14 tap Canvas/Menu/Share\n");
    std::string data = (dir.path() / "data").string();
    std::string common = "--headless --trace --data-dir " + data;
    Result run = kelo(common + " --seconds 16 --consent required --script " + script.string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(inOrder(run.out, {"ad consent update", "ad consent form shown", "ad consent answer granted",
                                  "ad initialize", "log-info Adapter: SimulatedNetwork is initialized."}))
        << run.out;
    // Checked apart from the first network, so the order between the two networks stays open.
    EXPECT_TRUE(
        inOrder(run.out, {"ad second initialize 0000001 test", "log-info Second ad network initialization complete."}));
    // The opening ad is asked for when the splash starts, before the answer: not on this first run.
    EXPECT_EQ(run.out.find("ad load interstitial kelo-house/opening-interstitial"), std::string::npos) << run.out;
    EXPECT_TRUE(
        inOrder(run.out, {"scene keloroom1", "ad banner top create", "ad banner bottom create", "ad banner top loaded",
                          "ad banner top destroy", "ad banner top create", "show AdCover",
                          "ad show interstitial kelo-house/return-interstitial", "hide AdCover"}))
        << run.out;
    EXPECT_TRUE(inOrder(
        run.out, {"op Canvas/Menu/Share/Share.GoShare", "tween Canvas/Menu 3000 0 0 0.8",
                  "share " + data + "/cache/shared img.png Share https://example.com/store/roomescape", "sheet open"}))
        << run.out;

    // The answer is kept: the next start asks no more, and opens with an ad.
    Result again = kelo(common + " --seconds 6 --consent required");
    ASSERT_EQ(again.status, 0) << again.out;
    // This run uses the same data folder and has no script: nobody is there to answer a form.
    EXPECT_NE(again.out.find("ad consent form not required"), std::string::npos) << again.out;
    EXPECT_EQ(again.out.find("ad consent form shown"), std::string::npos) << again.out;
    EXPECT_TRUE(
        inOrder(again.out, {"scene splash", "ad load interstitial kelo-house/opening-interstitial",
                            "op OpeningAd/AdmobOP.LoadTo", "ad show interstitial kelo-house/opening-interstitial"}))
        << again.out;
}

// A slow network answers after the splash has gone (7 s), and the player
// answers the form on the title: the flow goes on there, and no ad is asked
// for or shown before the answer.
TEST(HeadlessAdsRunTest, ConsentAnsweredAfterTheSplashStillStartsTheAdsAndNoAdComesFirst) {
    testing_support::TempDir dir;
    // The tap at 9 s falls after the end of the splash at 7 s, when the title is on screen.
    auto script = dir.write("script.txt", "9 tap -220 -200\n");  // the consent dialog's agree button
    // The run ends 5 s after the tap, longer than one latency of 4.5 s, so that what the answer
    // sets off can still finish inside it.
    Result run = kelo("--headless --trace --seconds 14 --consent required --ads latency=4.5 --script " +
                      script.string() + " --data-dir " + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(inOrder(run.out, {"scene kelotitle", "ad consent form shown", "ad consent answer granted",
                                  "ad initialize", "log-info Adapter: SimulatedNetwork is initialized."}))
        << run.out;
    EXPECT_TRUE(inOrder(run.out, {"scene kelotitle", "log-info Second ad network initialization complete."}))
        << run.out;
    // Without an answer line, find gives npos and substr keeps the whole trace; the check above
    // has then already failed.
    std::string beforeAnswer = run.out.substr(0, run.out.find("ad consent answer granted"));
    for (const char* asked : {"ad load ", "ad show ", "ad banner ", "ad second load ", "ad second show "})
        EXPECT_EQ(beforeAnswer.find(asked), std::string::npos) << asked << " before the answer:\n" << run.out;
}

TEST(HeadlessAdsRunTest, AFailingNetworkLogsEachFailureAndTheGameGoesOn) {
    testing_support::TempDir dir;
    // No script is given, so the game must get through its start without any tap, and still exit
    // with 0.
    Result run = kelo("--headless --trace --seconds 9 --ads fail=network --data-dir " + dir.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("log-error code 2: The consent server cannot be reached."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log-error interstitial ad failed to load an ad with error : code 2: Network error."),
              std::string::npos)
        << run.out;
    // The expected text stops after the dash, which leaves the network's own reason open.
    EXPECT_NE(run.out.find("log-info Second ad network initialization failed: INTERNAL_ERROR - "), std::string::npos);
    EXPECT_EQ(run.out.find("ad show interstitial"), std::string::npos) << run.out;
}

TEST(HeadlessAdsRunTest, BadAdsOrConsentSettingsEndWithOneSentence) {
    // std::pair built from two literals decays both to const char*, so the entries share one type
    // despite their different lengths, as the list needs.
    for (const auto& [args, message] :
         {std::pair{"--ads fill=2", "kelo: --ads fill needs a share from 0 to 1, not \"2\".\n"},
          std::pair{"--consent often", "kelo: --consent must be required or not-required, not \"often\".\n"}}) {
        Result run = kelo(std::string("--headless ") + args);
        EXPECT_EQ(run.status, 2);
        // The whole output is compared, so one more line on either stream fails the test.
        EXPECT_EQ(run.out, message);
    }
}

}  // namespace
