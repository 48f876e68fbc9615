#pragma once

// Follows the media players on the session bus (MPRIS) and reports what the one that counts plays.

#include "NowPlaying.h"
#include "VirtualSinkPlayers.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QDBusMessage;

// Watches every org.mpris.MediaPlayer2.* name on a bus: each player's PlaybackStatus and Metadata,
// from a first GetAll and then its PropertiesChanged signals. The player that counts is a "Playing"
// one whose process plays into the virtual device (the sound server's application.process.id against
// the bus name's process id); without such a one, the one that most recently began playing. Whenever
// the track of the player that counts changes, or another player (or none) starts to count, the
// listener gets its details (empty: no player plays). Lives on the thread that created it, which
// must run a Qt event loop; the listener runs there too.
class CNowPlayingWatcher : public QObject {
  Q_OBJECT
public:
  using Clock = std::chrono::steady_clock;
  // The details, the moment the player reported them, and how long the player's sound takes to
  // reach the virtual device's monitor (0 when unknown).
  using Listener = std::function<void(const NowPlaying& info, Clock::time_point tReport, int64_t nLatencyUs)>;
  // The playback streams on the virtual device (QueryVirtualSinkPlayers; tests give their own).
  using PlayerQuery = std::function<std::vector<VirtualSinkPlayer>()>;

  CNowPlayingWatcher(QDBusConnection bus, Listener listener, PlayerQuery query = DefaultQuery(),
                     QObject* pParent = nullptr);
  ~CNowPlayingWatcher() override;
  CNowPlayingWatcher(const CNowPlayingWatcher&) = delete;
  CNowPlayingWatcher& operator=(const CNowPlayingWatcher&) = delete;

  // The program a process runs, named as the sound server names a stream's program (the base name
  // of its executable); empty when unknown. Tests give their own.
  using ProgramOfProcess = std::function<std::string(uint32_t nProcessId)>;

  // What is recorded (RecorderSettings::kSourceAll, kSourceOnly or kSourceExcept, with the programs'
  // names): with "only", a player counts only when its program is chosen or it plays into the
  // virtual device; with "except", never when its program is excluded, unless it plays into the
  // virtual device. Takes effect at the next choice. Owner's thread.
  void SetRecordSource(int32_t nSource, std::vector<std::string> programs,
                       ProgramOfProcess programOf = DefaultProgramOf());
  // The base name of /proc/<pid>/exe.
  static ProgramOfProcess DefaultProgramOf();

  // Starts watching; false when the bus is not connected (then nothing is ever reported).
  bool Start();
  // The details last reported (empty before the first report).
  const NowPlaying& Current() const { return m_current; }

  // The query of the real sound server.
  static PlayerQuery DefaultQuery();

  // The shortest time between two choices of the player that counts.
  static constexpr std::chrono::milliseconds kChoiceInterval{200};

private Q_SLOTS:
  void OnNameOwnerChanged(const QString& strName, const QString& strOldOwner, const QString& strNewOwner);
  void OnPropertiesChanged(const QDBusMessage& message);

private:
  struct Player {
    QString strOwner; // the unique bus name the signals come from
    uint32_t nProcessId = 0;
    bool bPlaying = false;
    uint64_t nPlayingSince = 0; // order in which players began playing
    NowPlaying info;
    Clock::time_point tChanged; // when its track or its playing state last changed
  };

  void AddPlayer(const QString& strName, const QString& strOwner);
  void ApplyProperties(Player& player, const QVariantMap& properties, Clock::time_point tArrived);
  // Something that may change the choice arrived at tArrived: chooses now, or once the interval
  // since the last choice has passed.
  void RequestChoice(Clock::time_point tArrived);
  void Choose();

  // Whether the player's process may count under the choice of what is recorded.
  bool IsAllowed(uint32_t nProcessId, bool bPlaysIntoDevice) const;

  QDBusConnection m_bus;
  int32_t m_nRecordSource = 0; // RecorderSettings::kSourceAll
  std::vector<std::string> m_recordPrograms;
  ProgramOfProcess m_programOf;
  Listener m_listener;
  PlayerQuery m_query;
  std::map<QString, Player> m_players; // by well-known name
  uint64_t m_nPlayingOrder = 0;
  QString m_strChosen;
  NowPlaying m_current;
  bool m_bReported = false;
  QTimer m_choiceTimer;             // single shot: the choice that waits for the interval
  Clock::time_point m_tLastChoice;  // when Choose last ran
  Clock::time_point m_tLastArrival; // the latest event that may change the choice
};
