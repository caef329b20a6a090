/*
 * These tests run the new-item form's sound recording from the tap on record to the stored WAV
 * file, with a fake microphone, clock, random source and speaker in place of the real ones. The
 * fixture opens a board with one shipped word and then its form, so each test begins with the form
 * on screen. A first tap (or SaveMic) starts a recording and a second one stops it; the file is
 * named from the date and the next queued random number, and its name waits in InitMyAudio until
 * OK puts it into the new item. Time moves on only through step and frame, so a state that the
 * board polls shows after the next frame.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "core/pure/saved_items.h"
#include "support/file_faults.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

// Holds what the recording tests share: a fixed date for predictable file names, a signed-in
// student, and ways to look into the stored WAV.
class RecordingTest : public VocabularyFixture {
 protected:
  void SetUp() override {
    VocabularyFixture::SetUp();
    // Date parts go into file names without leading zeros: 7 March 2026 gives 202637, and with the
    // random number 424242 the recording is userAudio_202637424242.
    clock.date = QDate(2026, 3, 7);
    appState().email = "ana@example.com";
    openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
    ASSERT_TRUE(tap(QStringLiteral("item2")));  // the add button
  }
  // Gives an empty array when the file cannot be opened, so a recording that was not written fails
  // the size check before any sample is looked at.
  QByteArray read(const QString& name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Samples are 16-bit, one channel, after a 44-byte header, so sample k starts at byte 44 + 2k.
  // The caller must have checked the size first, as nothing is checked here.
  static qint16 sampleAt(const QByteArray& wav, int k) {
    return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * k);
  }
};

// The length of the clip does not depend on when the student stops: the part after the sound is
// filled up with zeros.
TEST_F(RecordingTest, StoppingAfterThreeSecondsStillWritesTheWholeTenSecondClip) {
  microphone.withDevice = true;
  random.next = {424242};
  const Node label = object(QStringLiteral("text_record"));
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_EQ(board()->AudioFile, 1);
  EXPECT_EQ(label.text(), QStringLiteral("Recording... Tap to stop"));
  step(3);
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_EQ(board()->AudioFile, 0);
  EXPECT_EQ(label.text(), QStringLiteral("Recording Done!"));
  EXPECT_FALSE(microphone.deviceOpen());
  EXPECT_EQ(board()->InitMyAudio, std::optional<std::string>("userAudio_202637424242"));
  const QByteArray wav = read(QStringLiteral("userAudio_202637424242.wav"));
  // Ten seconds at 44100 samples a second are 441000 samples of two bytes, so with the header the
  // file has 882044 bytes.
  ASSERT_EQ(wav.size(), 44 + 441000 * 2);
  EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
  EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);      // one channel
  EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);  // at 44100 Hz
  // 8191 is what an input level of 0.25 becomes: 0.25 x 32767 = 8191.75, with the fraction cut
  // off.
  EXPECT_EQ(sampleAt(wav, 0), 8191);                                    // what the device heard,
  // The fake device delivers 4410 samples, a tenth of a second, so all bytes from sample 4410 on
  // must be zero although the recording ran for three seconds.
  EXPECT_EQ(wav.mid(44 + 4410 * 2), QByteArray((441000 - 4410) * 2, '\0'));  // then silence
}

TEST_F(RecordingTest, TheCountdownStepsDownEachSecondUntilTheClipIsFull) {
  microphone.withDevice = true;
  const Node countdown = object(QStringLiteral("record_countdown"));
  EXPECT_FALSE(countdown.shown());
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_TRUE(countdown.shown());
  EXPECT_EQ(countdown.text(), QStringLiteral("10"));
  // The number shown is the time left, rounded up: at 1.05 s there are 8.95 s left, which shows 9,
  // and at 9.5 s the last half second still shows 1. So 0 is not seen during a recording.
  const struct {
    double at;  // seconds since the tap
    const char* shows;
  } steps[] = {{0.5, "10"}, {1.05, "9"}, {2.5, "8"}, {4.05, "6"}, {8.5, "2"}, {9.5, "1"}};
  double now = 0;
  for (const auto& s : steps) {
    // The table holds times since the tap, while step takes a duration, so only the difference to
    // the previous row is run.
    step(s.at - now);
    now = s.at;
    EXPECT_EQ(countdown.text(), QString::fromLatin1(s.shows)) << s.at;
    EXPECT_TRUE(countdown.shown()) << s.at;
  }
  step(10.1 - now);  // the clip is full: the recording ends by itself
  EXPECT_EQ(board()->AudioFile, 0);
  EXPECT_FALSE(countdown.shown());
  EXPECT_EQ(object(QStringLiteral("text_record")).text(), QStringLiteral("Recording Done!"));

  ASSERT_TRUE(tap(QStringLiteral("btn_record")));  // a new recording counts from 10 again
  EXPECT_EQ(countdown.text(), QStringLiteral("10"));
  step(3.05);
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));  // stopped early
  EXPECT_FALSE(countdown.shown());
}

TEST_F(RecordingTest, TheMeterFollowsWhatTheMicrophoneHearsOnAScaleOfDecibels) {
  microphone.withDevice = true;
  const Node meter = object(QStringLiteral("record_meter"));
  const auto fill = [&] { return meter.property("fill").toDouble(); };
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  // The fill is 1 + 20 log10(rms) / 60, held between 0 and 1. An rms of 0.1 is -20 dB and fills
  // 2/3; 0.5 is about -6.02 dB and fills 0.8997; 0.0005 is about -66 dB and stays at 0. Silence
  // has no finite logarithm and must still give 0. The levels jump up and down because the meter
  // has to follow within one frame, without a slow fall.
  const struct {
    float rms;
    double fill;  // -60 dBFS and under empty, full scale full
  } levels[] = {{0.1f, 2.0 / 3}, {0.0f, 0}, {1.0f, 1}, {0.01f, 1.0 / 3}, {0.0005f, 0}, {0.5f, 0.8997}};
  for (const auto& l : levels) {
    microphone.heardLevel = l.rms;
    frame();
    EXPECT_TRUE(meter.shown()) << l.rms;
    EXPECT_NEAR(fill(), l.fill, 1e-3) << l.rms;
  }
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_FALSE(meter.shown());
  // The fake still has the level 0.5 from the last row, so a fill of 0 here comes from the
  // recording having ended and not from a quiet input.
  frame();
  EXPECT_DOUBLE_EQ(fill(), 0);  // nothing is heard once the microphone is off
}

// Here withDevice is not set. The tap must leave the board as if no recording had begun: AudioFile
// at 0, no name in InitMyAudio, and not even an empty file in the data folder.
TEST_F(RecordingTest, WithoutAMicrophoneNothingIsRecordedAndTheFormSaysSo) {
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_EQ(board()->AudioFile, 0);
  EXPECT_FALSE(microphone.recording());
  EXPECT_EQ(object(QStringLiteral("text_record")).text(), classroomObjs::kNoMicrophoneText);
  EXPECT_FALSE(board()->InitMyAudio);
  EXPECT_TRUE(QDir(dataDir.path()).entryList({QStringLiteral("userAudio_*")}, QDir::Files).isEmpty());
}

// Android asks the student before the first recording; the answer comes later.
TEST_F(RecordingTest, TheMicrophoneIsAskedForBeforeTheFirstRecordingAndARefusalIsSaidPlainly) {
  // The fake holds the question open until answer is called, so the test can look at the board
  // between the tap and the reply. The yes starts the recording by itself, without another tap.
  microphone.withDevice = true;
  microphone.asksPermission = true;
  const Node label = object(QStringLiteral("text_record"));
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_EQ(microphone.asked, 1);
  EXPECT_FALSE(microphone.recording());  // not before the answer
  EXPECT_EQ(board()->AudioFile, 0);
  microphone.answer(false);
  EXPECT_EQ(label.text(), classroomObjs::kMicrophoneRefusedText);
  EXPECT_FALSE(microphone.recording());
  EXPECT_EQ(board()->AudioFile, 0);

  ASSERT_TRUE(tap(QStringLiteral("btn_record")));  // asked again after a refusal
  EXPECT_EQ(microphone.asked, 2);
  microphone.answer(true);
  EXPECT_TRUE(microphone.recording());
  EXPECT_EQ(board()->AudioFile, 1);
  EXPECT_EQ(label.text(), QStringLiteral("Recording... Tap to stop"));
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_EQ(label.text(), QStringLiteral("Recording Done!"));

  ASSERT_TRUE(tap(QStringLiteral("btn_record")));  // once allowed, never asked again
  EXPECT_EQ(microphone.asked, 2);
  EXPECT_TRUE(microphone.recording());
}

// The question outlives the board that asked it. A late yes must not switch the microphone on for
// a screen that is gone, where no button could stop it.
TEST_F(RecordingTest, AnAnswerAfterTheScreenClosedRecordsNothing) {
  microphone.withDevice = true;
  microphone.asksPermission = true;
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  open(QStringLiteral("menu"));
  microphone.answer(true);
  EXPECT_FALSE(microphone.recording());
}

// The microphone is released without a second tap on record.
TEST_F(RecordingTest, ARecordingEndsWhenItsClipIsFullItsFormOrScreenClosesOrTheAppLeaves) {
  enum class End { ClipFull, Background, Cancel, Ok, LeaveScreen };
  const struct {
    const char* what;
    End end;
    bool kept;  // the recording becomes the form's
  } cases[] = {{"clip full", End::ClipFull, true},
               {"app in the background", End::Background, true},
               {"form cancelled", End::Cancel, true},
               {"OK pressed", End::Ok, true},
               {"screen left", End::LeaveScreen, false}};
  microphone.withDevice = true;
  // Each case opens a new board, so InitMyAudio and the label cannot carry over from the case
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
    ASSERT_TRUE(tap(QStringLiteral("item2")));
    ASSERT_TRUE(tap(QStringLiteral("btn_record")));
    ASSERT_TRUE(microphone.deviceOpen());
    step(1);
    switch (c.end) {
      // With the second already run this makes 10.1 s, just past the length of the clip.
      case End::ClipFull: step(9.1); break;
      // The recording is ended at the microphone, behind the board's back; the board notices in
      // the next frame and then stores the clip.
      case End::Background: microphone.end(); frame(); break;
      case End::Cancel: ASSERT_TRUE(tap(QStringLiteral("btn_cancel"))); break;
      case End::Ok: board()->OkForm(); break;  // (no picture here: the button is not offered)
      case End::LeaveScreen: board()->GotoMenu(); frame(); break;  // the form covers the way out
    }
    EXPECT_FALSE(microphone.deviceOpen());
    EXPECT_FALSE(microphone.recording());
    // After leaving, the menu is the open screen, so the checks on the board and its form below do
    // not apply.
    if (c.end == End::LeaveScreen) {
      EXPECT_EQ(screen(), QStringLiteral("menu"));
      continue;
    }
    EXPECT_EQ(board()->AudioFile, 0);
    EXPECT_EQ(board()->InitMyAudio.has_value(), c.kept);
    if (c.end != End::Ok) {
      EXPECT_EQ(object(QStringLiteral("text_record")).text(), QStringLiteral("Recording Done!"));
    }
  }
}

// Feeds known samples through the whole path, from an input file to the stored clip, to pin down
// the conversion from float to 16 bits.
TEST_F(RecordingTest, TheInputIsStoredScaledAndTruncatedThenSilence) {
  // A WAV of 32-bit float samples as the next microphone input.
  const float input[] = {1.0f, -1.0f, 0.5f, -0.25f, 0.99999f};
  // The length is given because the literal holds zero bytes, at which the string would otherwise
  // end. The RIFF size is left at 0.
  QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
  auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
  // The format chunk: 16 bytes long, type 3 (IEEE float), one channel, 44100 Hz, bytes per second,
  // 4 bytes per frame, 32 bits per sample.
  u32(16), u16(3), u16(1), u32(44100), u32(44100 * 4), u16(4), u16(32);
  wav.append("data", 4);
  u32(sizeof input);
  wav.append(reinterpret_cast<const char*>(input), sizeof input);
  const QString file = dataDir.path() + QStringLiteral("/input.wav");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wav);
  f.close();
  microphone.queueInput(file);
  random.next = {10001};
  board()->SaveMic();
  board()->SaveMic();
  const QByteArray out = read(QStringLiteral("userAudio_20263710001.wav"));
  ASSERT_EQ(out.size(), 44 + 441000 * 2);
  // Each sample is multiplied by 32767 and cut off towards zero: 0.5 gives 16383.5 and is stored
  // as 16383, -0.25 gives -8191.75 and is stored as -8191, not -8192. The sixth value is the first
  // one after the input's end.
  const qint16 expected[] = {32767, -32767, 16383, -8191, 32766, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(sampleAt(out, k), expected[k]) << k;
  EXPECT_EQ(out.mid(44 + 10), QByteArray(441000 * 2 - 10, '\0'));
}

// The listen button follows the state of the recording: off before one exists and while one runs,
// on once it is stopped. It plays the stored file, not something kept in memory.
TEST_F(RecordingTest, TheFormPlaysTheRecordingBeforeOk) {
  microphone.withDevice = true;
  random.next = {55555};
  const Node listen = object(QStringLiteral("btn_listen"));
  EXPECT_FALSE(listen.property("enabled").toBool());  // nothing recorded yet
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_FALSE(listen.property("enabled").toBool());  // not while recording
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  EXPECT_TRUE(listen.property("enabled").toBool());
  ASSERT_TRUE(tap(QStringLiteral("btn_listen")));
  ASSERT_EQ(speaker.played.size(), 1u);
  EXPECT_EQ(speaker.played[0], QUrl::fromLocalFile(path(QStringLiteral("userAudio_20263755555.wav"))));
}

// Back closes the topmost thing first. The form is open from SetUp, so the first press takes the
// form and only the second leaves the board.
TEST_F(RecordingTest, TheBackKeyClosesTheFormAndKeepsTheBoard) {
  ASSERT_TRUE(object(QStringLiteral("pop_form")).shown());
  pressBack();
  frame();
  EXPECT_FALSE(object(QStringLiteral("pop_form")).shown());
  EXPECT_EQ(screen(), QStringLiteral("classroomObjects"));
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("myvocabulary"));
}

TEST_F(RecordingTest, TheLastRecordingBecomesTheNewItemsSound) {
  microphone.withDevice = true;
  // The two recordings take 20000 and 30000; the third number is there for the picture's file
  // name.
  random.next = {20000, 30000, 40000};
  board()->SaveMic();
  board()->SaveMic();
  board()->SaveMic();
  board()->SaveMic();  // a second recording replaces the first, whose file stays
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userAudio_20263720000.wav"))));
  QTemporaryDir photos;
  const QString photo = photos.path() + QStringLiteral("/photo.png");
  writePicture(photo, Qt::magenta);
  picker.queueAnswer({photo, 0});
  ASSERT_TRUE(tap(QStringLiteral("btn_gallery")));
  // The picture is stored away from the main thread and its result is taken up in a frame, so
  // waiting and frames alternate. The limit of 500 rounds keeps a stuck job from hanging the test.
  for (int n = 0; n < 500 && board()->storing(); ++n) {
    background::waitForIdle(20);
    frame();
  }
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  const auto items = JsonHelper::FromJson(*appState().PlayerCards_Array);
  ASSERT_TRUE(items);
  // The item keeps the name without .wav; the ending is added when the sound is played.
  EXPECT_EQ(items->back().audio, "userAudio_20263730000");
  frame();  // the board again, with the new item
  // Own recordings load along with the pictures, and PlaySom is silent until its recording is
  // there.
  waitForPictures();
  board()->PlaySom(2);
  ASSERT_EQ(speaker.played.size(), 1u);
  EXPECT_EQ(speaker.played[0], QUrl::fromLocalFile(path(QStringLiteral("userAudio_20263730000.wav"))));
}

// A full disk: no recording file, none for the new item, and the child is
// told over the form.
TEST_F(RecordingTest, ARecordingTheDiskCannotTakeIsToldAndNotKept) {
  microphone.withDevice = true;
  random.next = {515151};
  ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  step(1);
  {
    // A write past 1024 bytes fails, far below the 882044 the clip needs. A first part would still
    // fit, so the empty listing below also shows that no partial file is left. The limit ends with
    // the block, before the checks.
    const FileSizeLimit full(1024);
    ASSERT_TRUE(tap(QStringLiteral("btn_record")));
  }
  EXPECT_FALSE(board()->InitMyAudio);
  EXPECT_TRUE(QDir(dataDir.path()).entryList({QStringLiteral("userAudio_*")}, QDir::Files).isEmpty());
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>recording not written: File too large")));
  const Node box = object(QStringLiteral("popUp_Box"));
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), QStringLiteral("There is no room left on this device; your progress is kept as it was"));
  EXPECT_TRUE(object(QStringLiteral("pop_form")).shown());
}

}  // namespace
}  // namespace facets::testing
