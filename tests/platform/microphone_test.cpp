// The microphone's clip and the device's release.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWindow>

#include "platform/lifecycle.h"
#include "platform/services.h"
#include "support/log_capture.h"

namespace facets {
namespace {

// A device that hands over a fixed capture.
class DeviceStandIn : public Microphone {
 public:
  bool hasDevice() const override { return true; }
  std::vector<float> capture{0.5f, -0.25f};
  int stops = 0;

 protected:
  bool startDevice(int, std::size_t) override { return true; }
  std::vector<float> stopDevice() override {
    ++stops;
    return capture;
  }
};

class NoDevice : public Microphone {
 public:
  bool hasDevice() const override { return false; }
};

TEST(Microphone, EndingReleasesTheDeviceAndKeepsTheClipForStop) {
  DeviceStandIn mic;
  mic.start(1, 8);
  EXPECT_TRUE(mic.recording());
  EXPECT_TRUE(mic.deviceOpen());
  mic.end();  // the clip is full, or the app went to the background
  EXPECT_FALSE(mic.recording());
  EXPECT_FALSE(mic.deviceOpen());
  EXPECT_EQ(mic.stops, 1);
  mic.end();
  const Recording clip = mic.stop();
  EXPECT_EQ(mic.stops, 1);  // released once
  EXPECT_TRUE(clip.heard);
  EXPECT_EQ(clip.samples, (std::vector<float>{0.5f, -0.25f, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(mic.stop().samples.empty());
}

TEST(Microphone, WithoutADeviceTheClipIsSilenceThatWasNotHeard) {
  testing::LogCapture log;
  NoDevice mic;
  mic.start(1, 4);
  EXPECT_TRUE(mic.recording());
  EXPECT_FALSE(mic.deviceOpen());
  const Recording clip = mic.stop();
  EXPECT_FALSE(clip.heard);
  EXPECT_EQ(clip.samples, std::vector<float>(4, 0.0f));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>no microphone: the recording is silent")));
}

TEST(Lifecycle, AMinimisedWindowIsTheBackground) {
  QWindow window;
  window.resize(200, 100);
  window.show();
  int calls = 0;
  onBackground(window, &window, [&calls] { ++calls; });
  window.showMinimized();
  for (int n = 0; n < 20 && calls == 0; ++n) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace facets
