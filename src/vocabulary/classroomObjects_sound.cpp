// Recording the student's voice and playing the items' sounds.
#include <QDate>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "core/data_files.h"
#include "core/functions_class.h"
#include "core/pure/own_files.h"
#include "core/pure/wav.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/wav_input.h"
#include "platform/whole_file.h"
#include "vocabulary/classroomObjects.h"

namespace facets {

std::string classroomObjs::ownFileName(std::string_view prefix) {
  const QDate today = services().clock->today();
  const int random = services().random->range(kOwnFileRandomLow, kOwnFileRandomHigh);
  return ownFileBase(prefix, today.year(), today.month(), today.day(), random);
}

// --- recording ---------------------------------------------------------------

void classroomObjs::SaveMic() {
  if (AudioFile == 1) {
    StopMic();
    AudioFile = 0;
    return;
  }
  // The system may ask the student first; the answer can come after this
  // screen has closed.
  QPointer<classroomObjs> self(this);
  services().microphone->requestAccess([self](bool granted) {
    if (!self || self->AudioFile == 1) return;
    if (!granted) {
      self->text_record.setText(language::translate("classroomObjs", kMicrophoneRefusedText));
      return;
    }
    self->RecordMic();
    self->AudioFile = services().microphone->recording() ? 1 : 0;
  });
}

void classroomObjs::RecordMic() {
  Microphone& mic = *services().microphone;
  mic.start(kRecordingSeconds, kRecordingSampleRate);
  if (!mic.hears()) {
    (void)mic.stop();
    text_record.setText(language::translate("classroomObjs", kNoMicrophoneText));
    return;
  }
  text_record.setText(language::translate("classroomObjs", kRecordingText));
  recordedFor_ = 0;
  showListening(true);
  ++qtd_clips;
}

void classroomObjs::StopMic() {
  myClip = services().microphone->stop();
  showListening(false);
  if (!myClip.heard) {
    // A silent clip is no recording of the student's voice.
    text_record.setText(language::translate("classroomObjs", kNoMicrophoneText));
    return;
  }
  text_record.setText(QStringLiteral("Recording Done!"));
  MyAnalyzer();
}

void classroomObjs::watchRecording(float dt) {
  if (AudioFile != 1) return;
  recordedFor_ += dt;
  if (recordedFor_ >= float(kRecordingSeconds) || !services().microphone->recording()) {
    finishRecording();
    return;
  }
  showListening(true);
}

// The form's countdown (whole seconds left, 10 at the start) and level meter.
void classroomObjs::showListening(bool on) {
  const int left = on ? int(std::ceil(float(kRecordingSeconds) - recordedFor_)) : 0;
  listening_ = {on, std::clamp(left, 0, kRecordingSeconds), on ? double(services().microphone->level()) : 0.0};
  emit listeningChanged();
}

void classroomObjs::finishRecording() {
  if (AudioFile != 1) return;
  StopMic();
  AudioFile = 0;
}

void classroomObjs::MyAnalyzer() {
  const std::string name = ownFileName(kOwnRecordingPrefix);
  const SoundClip clip{myClip.channels, myClip.sampleRate, myClip.samples};
  const std::vector<std::uint8_t> wav = wavFileBytes(clip);
  const QByteArray bytes(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
  const std::optional<QString> path = data_files::pathOf(wavFileName(name));
  QString why = QString::fromUtf8(wavInputError(clip));
  if (!path || bytes.isEmpty()) {
    log::write(QStringLiteral("<facets>recording not written: ") + why);
    return;
  }
  if (!whole_file::write(*path, bytes, &why)) {
    log::write(QStringLiteral("<facets>recording not written: ") + why);
    if (Functions) Functions->ShowNotSaved();
    return;
  }
  InitMyAudio = name;
  set(form_.recording, QUrl::fromLocalFile(*path), &classroomObjs::formChanged);
}


// --- playback ----------------------------------------------------------------

void classroomObjs::loadOwnSound(const QString& audio, int m) {
  if (audio.isEmpty()) return;  // saved without a recording
  const std::optional<QString> path = data_files::pathOf((audio + QStringLiteral(".wav")).toStdString());
  if (!path) {
    log::write(QStringLiteral("<facets>recording refused: \"%1\" is not a file name of the data folder").arg(audio));
    return;
  }
  buildTasks_.start(StartAudio(*path, m));
}

Task classroomObjs::StartAudio(QString filePath, int i) {
  struct Loaded {
    bool ok = false;
    QString why;
  };
  std::shared_ptr<Job<Loaded>> job = background::run<Loaded>([filePath] {
    Loaded out;
    out.ok = readWavFile(filePath, &out.why).has_value();
    return out;
  });
  co_await untilDone(job.get());
  if (!job->result().ok) {
    log::write(QStringLiteral("<facets>recording unavailable: %1 (%2)").arg(filePath, job->result().why));
    co_return;
  }
  const QUrl clip = QUrl::fromLocalFile(filePath);
  clips.push_back(clip);
  fotos[std::size_t(i)].child(4).setProperty("clip", clip);
}

void classroomObjs::PlayRecording() {
  const QUrl clip = form_.recording;
  if (!clip.isEmpty() && services().speaker) services().speaker->play(clip);
}

void classroomObjs::PlaySom(int a) {
  if (a < 1 || a >= kSlots || !services().speaker) return;
  const QUrl clip = fotos[std::size_t(a)].child(4).property("clip").toUrl();
  if (!clip.isEmpty()) services().speaker->play(clip);
}

}  // namespace facets
