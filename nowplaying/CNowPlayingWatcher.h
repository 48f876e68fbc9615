#pragma once

// Follows the media players on the session bus (MPRIS) and reports what the one that counts plays.

#include "NowPlaying.h"
#include "VirtualSinkPlayers.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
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
  // Signs of one change of song (a new track id, details emptied, a stop, the player leaving, the new
  // song) that follow each other within this belong to the one change, reported at the first sign.
  static constexpr std::chrono::milliseconds kBurst{1000};
  // A new song is reported once its details have held still this long (players send them in parts),
  // or once the change's first sign is kBurst old.
  static constexpr std::chrono::milliseconds kSettle{250};
  // A player that stops, or leaves the bus, and plays again within this (under any of its names) is
  // the same player playing on: no change is reported for the pause.
  static constexpr std::chrono::milliseconds kReturnGrace{2500};
  // The largest cover art read.
  static constexpr std::size_t kMaxCoverBytes = 16u * 1024 * 1024;

private Q_SLOTS:
  void OnNameOwnerChanged(const QString& strName, const QString& strOldOwner, const QString& strNewOwner);
  void OnPropertiesChanged(const QDBusMessage& message);

private:
  // One connection on the bus, whatever names it owns (a player may own several, such as vlc and
  // vlc.instance<pid>): its signals come from its unique name.
  struct Player {
    std::set<QString> names;
    QString strFamily; // its shortest name without an ".instance<n>" suffix: the player's identity
    uint32_t nProcessId = 0;
    bool bPlaying = false;
    uint64_t nPlayingSince = 0;     // order in which players began playing
    NowPlaying info;                // its song, with the latest details of it
    Clock::time_point tSongChanged; // when its song last changed
  };
  // The run of signs of a change of a player family's song.
  struct Signs {
    Clock::time_point tFirst;
    Clock::time_point tLast;
  };

  void AddName(const QString& strName, const QString& strOwner);
  void RemoveName(const QString& strName);
  void ApplyProperties(Player& player, const QVariantMap& properties, Clock::time_point tArrived);
  // Notes a sign of a change of the family's song at t.
  void Sign(const QString& strFamily, Clock::time_point t);
  // The first sign of the change of song that came at tChange.
  Clock::time_point FirstSign(const QString& strFamily, Clock::time_point tChange) const;
  // Something that may change the choice arrived at tArrived: chooses now, or once the interval
  // since the last choice has passed.
  void RequestChoice(Clock::time_point tArrived);
  void Choose();
  void ChooseAgainIn(Clock::duration wait);

  // Whether the player's process may count under the choice of what is recorded.
  bool IsAllowed(uint32_t nProcessId, bool bPlaysIntoDevice) const;

  QDBusConnection m_bus;
  int32_t m_nRecordSource = 0; // RecorderSettings::kSourceAll
  std::vector<std::string> m_recordPrograms;
  ProgramOfProcess m_programOf;
  Listener m_listener;
  PlayerQuery m_query;
  std::map<QString, Player> m_players; // by unique connection name
  std::map<QString, QString> m_names;  // the unique name that owns each well-known name
  std::map<QString, Signs> m_signs;    // by player family
  uint64_t m_nPlayingOrder = 0;
  QString m_strChosen;            // the family of the player that counts
  bool m_bHolding = false;        // the player that counts stopped or left: waiting for its return
  Clock::time_point m_tHoldSince; // when it stopped or left
  NowPlaying m_current;
  bool m_bReported = false;
  QTimer m_choiceTimer;             // single shot: the choice that waits for the interval
  Clock::time_point m_tLastChoice;  // when Choose last ran
  Clock::time_point m_tLastArrival; // the latest event that may change the choice
};
