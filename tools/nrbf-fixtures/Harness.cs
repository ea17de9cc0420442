// Reads, writes and times profile files with the base library's binary formatter.
//   dump IN OUT         reads IN and writes its fields as JSON to OUT
//   write DIR           writes the fixture profiles DIR/NAME.bin and their JSON DIR/NAME.json
//   bench IN N [R]      times N reads and N writes of IN in memory, R rounds (1 unless given); prints
//                       the median round's milliseconds per operation, elapsed and of processor time
// The JSON form is the game's cloud form: fields in order, times as round-trip texts, the map as
// an object with decimal keys; "BonusCupsTimeRaw" adds the stored 64 bits of one time.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Harness {
    public static int Main(string[] args) {
        try {
            switch (args.Length > 0 ? args[0] : "") {
                case "dump": File.WriteAllText(args[2], Dump(Read(File.ReadAllBytes(args[1]))), new UTF8Encoding(false)); return 0;
                case "write": WriteFixtures(args[1]); return 0;
                case "bench": Bench(args[1], int.Parse(args[2]), args.Length > 3 ? int.Parse(args[3]) : 1); return 0;
            }
            Console.Error.WriteLine("usage: dump IN OUT | write DIR | bench IN N [R]");
            return 2;
        } catch (Exception e) {
            Console.Error.WriteLine(e);
            return 1;
        }
    }

    static Player Read(byte[] bytes) {
        using (var s = new MemoryStream(bytes)) return (Player)new BinaryFormatter().Deserialize(s);
    }

    static byte[] Write(Player p) {
        using (var s = new MemoryStream()) {
            new BinaryFormatter().Serialize(s, p);
            return s.ToArray();
        }
    }

    static ulong Raw(DateTime d) {
        foreach (var f in typeof(DateTime).GetFields(BindingFlags.Instance | BindingFlags.NonPublic))
            if (f.FieldType == typeof(ulong)) return (ulong)f.GetValue(d);
        throw new InvalidOperationException("no raw field");
    }

    static DateTime FromRaw(ulong raw) {
        object boxed = new DateTime();
        foreach (var f in typeof(DateTime).GetFields(BindingFlags.Instance | BindingFlags.NonPublic))
            if (f.FieldType == typeof(ulong)) f.SetValue(boxed, raw);
        return (DateTime)boxed;
    }

    // ---- JSON --------------------------------------------------------------------------------
    static string Dump(Player p) {
        var sb = new StringBuilder("{\"Player\":");
        Value(p, sb);
        sb.Append(",\"BonusCupsTimeRaw\":").Append(Raw(p.BonusData.BonusCupsTime).ToString(CultureInfo.InvariantCulture)).Append('}');
        return sb.ToString();
    }

    static void Str(string s, StringBuilder sb) {
        sb.Append('"');
        foreach (char c in s) {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4"));
            else sb.Append(c);
        }
        sb.Append('"');
    }

    static void Value(object o, StringBuilder sb) {
        if (o == null) { sb.Append("null"); return; }
        Type t = o.GetType();
        if (t == typeof(string)) Str((string)o, sb);
        else if (t == typeof(bool)) sb.Append((bool)o ? "true" : "false");
        else if (t == typeof(int) || t == typeof(uint)) sb.Append(Convert.ToString(o, CultureInfo.InvariantCulture));
        else if (t.IsEnum) sb.Append(Convert.ToInt32(o).ToString(CultureInfo.InvariantCulture));
        else if (t == typeof(DateTime)) Str(((DateTime)o).ToString("o", CultureInfo.InvariantCulture), sb);
        else if (o is IDictionary) {
            sb.Append('{');
            bool first = true;
            foreach (DictionaryEntry e in (IDictionary)o) {
                if (!first) sb.Append(',');
                first = false;
                Str(Convert.ToString(e.Key, CultureInfo.InvariantCulture), sb);
                sb.Append(':');
                Value(e.Value, sb);
            }
            sb.Append('}');
        } else if (o is IList) {
            sb.Append('[');
            bool first = true;
            foreach (object e in (IList)o) {
                if (!first) sb.Append(',');
                first = false;
                Value(e, sb);
            }
            sb.Append(']');
        } else {
            sb.Append('{');
            bool first = true;
            foreach (FieldInfo f in t.GetFields(BindingFlags.Instance | BindingFlags.Public)) {
                if (f.IsNotSerialized) continue;
                if (!first) sb.Append(',');
                first = false;
                Str(f.Name, sb);
                sb.Append(':');
                Value(f.GetValue(o), sb);
            }
            sb.Append('}');
        }
    }

    // ---- fixtures ----------------------------------------------------------------------------
    static List<TrophyRoomItem> Trophies(int countBase) {
        var l = new List<TrophyRoomItem>();
        int[] perType = { 6, 9, 6, 9, 15 };
        for (int type = 0; type < 5; ++type)
            for (int id = 0; id < perType[type]; ++id) {
                bool special = (type == 2 && id == 5) || (type == 3 && id == 4) || (type == 4 && id == 5);
                int toReceive = special ? (type == 2 ? 20 : type == 3 ? 40 : 100) : 1;
                bool acc = type == 0 || special || (type == 4 && id >= 13);
                l.Add(new TrophyRoomItem((TrophyType)type, id, countBase == 0 ? 0 : countBase + l.Count, acc, toReceive));
            }
        return l;
    }

    static Player NewProfile() {
        var now = new DateTime(2024, 3, 9, 14, 30, 15, 123, DateTimeKind.Local);
        var p = new Player {
            Name = "Player48213", CharacterId = 2, AttackMagicLimit = 110, BlitzSpecialMagicLimit = 55, CommonSpecialMagicLimit = 90,
            AttackMagicId = 2, SpecialMagicId = 2, Coins = 300, OwnedBalls = new List<int> { 0 }, OwnedEmotes = new List<int> { 0, 1, 2 },
            DailyChallengeTime = now.AddDays(-2), ClaimFreeCoinsTime = now.AddHours(-5), StoreBonus24HTime = now.AddDays(-2),
            StoreBonus3HTime = now.AddHours(-5), LuckyWheelTime = now.AddHours(-5), FreeCharactersEvery36hTime = now.AddHours(120),
            TryEventPopupTime = now.AddHours(48), ThreeAdsPopupTime = now.AddHours(96),
            UnlockedCharacters = new List<int> { 0, 1, 2, 3 }, FreeUnlockedCharactersReceived = new List<int>(),
            GameVersion = "android-1.7.9.build.318", Level = 1, CoinDropPopupTime = now.AddHours(96),
        };
        p.DailyRewardData = new DailyRewardData { Time = now.Date.AddDays(-2), Day = 0, RewardTaken = new bool[7] };
        p.AvailableCharacters = new Dictionary<int, int>();
        for (int id = 0; id < 14; ++id) p.AvailableCharacters.Add(id, id < 4 ? 2 : 0);
        p.TrophyRoomData = Trophies(0);
        p.WeekendPiggyData = new WeekendPiggyData { Date = now.Date };
        return p;
    }

    static Player FullProfile() {
        var p = NewProfile();
        p.Name = "Zo\u00eb \U0001F3AF \u4e2d\u6587";
        p.Country = "DE";
        p.CharacterId = 11; p.AttackMagicLimit = 150; p.SpecialMagicLimit = 80; p.BlitzSpecialMagicLimit = 80;
        p.CommonSpecialMagicLimit = 140; p.AttackMagicId = 11; p.SpecialMagicId = 11; p.Coins = int.MaxValue;
        p.OwnedBalls = new List<int> { 0, 7, 26 }; p.SelectedBallId = 26; p.OwnedEmotes.Add(9);
        p.Version = uint.MaxValue;
        p.DailyChallengeTime = new DateTime(2024, 3, 1, 8, 0, 0, DateTimeKind.Utc);
        p.ClaimFreeCoinsTime = DateTime.MinValue;
        p.StoreBonus24HTime = DateTime.MaxValue;
        p.StoreBonus3HTime = new DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind.Unspecified).AddTicks(9999);
        p.TicketsCount = 3; p.IsBlitzTutorialShowed = true; p.IsWinRateCorrectionActive = true;
        p.DailyRewardData.Day = 4; p.DailyRewardData.RewardTaken[0] = true; p.DailyRewardData.RewardTaken[3] = true;
        p.DailyRewardData.TimeRewardTaken = new DateTime(2024, 3, 8, 9, 0, 0, DateTimeKind.Local);
        p.AvailableCharacters = new Dictionary<int, int>();
        foreach (int id in new[] { 5, 0, 13, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12 }) p.AvailableCharacters.Add(id, id * 3 - 7);
        p.UnlockedCharacters = new List<int> { 0, 1, 2, 3, 9 };
        p.FreeUnlockedCharactersReceived = new List<int> { 4, 5, 6 };
        p.BonusData = new BonusData { BonusCoinsTime = new DateTime(2024, 3, 9, 18, 0, 0, DateTimeKind.Local),
                                      BonusCupsTime = FromRaw((3UL << 62) | 638455734000000000UL) };
        p.GameVersion = "android-1.7.9.build.318 \"quoted\"\n";
        p.GamesPlayedToAd = 2; p.GamesPlayedToAdCasual = 1; p.GamesPlayedToStrongAICasual = 5;
        var results = new List<MonthlyEventGameResult>();
        for (int d = 0; d < 31; ++d) results.Add((MonthlyEventGameResult)(d % 4));
        p.MonthlyEventData = new MonthlyEventData { Date = new DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind.Utc), MonthlyEventGameResults = results,
            TotalScoreGot = 12000, TotalScoreAIGot = 11000, GamesWon = 6, EventsWon = 1, CurrentTableId = 7, CurrentScore = 3400,
            GamesToChangeAI = 3, SeasonName = "MARCH 2024" };
        int n = 100;
        foreach (FieldInfo f in typeof(Player).GetFields()) {
            if (f.FieldType == typeof(int) && (int)f.GetValue(p) == 0) f.SetValue(p, n++);
        }
        p.MonthlyEventRanking = -1; p.WorldRanking = int.MinValue;
        p.TrophyRoomData = Trophies(1);
        p.DailyGamesData = new DailyGamesData { Date = new DateTime(2024, 3, 9), GamesPlayed = 5, GamesWon = 3, DaysPlayed = 12 };
        p.TrakingEventsData = new TrakingEventsData { UniqueEventsSendIDs = new List<int> { 0, 1, 4 } };
        p.WeekendPiggyData = new WeekendPiggyData { Date = new DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind.Local), GamesPlayed = 9 };
        p.LeaguesData = new LeaguesData { IsLeagueActive = true, LeagueStartTime = new DateTime(2024, 3, 4, 10, 0, 0, DateTimeKind.Local),
                                          LeagueDivision = LeagueDivisions.GrandMasterII, Players = new List<LeaguePlayer>() };
        for (int i = 0; i < 10; ++i)
            p.LeaguesData.Players.Add(new LeaguePlayer { Name = i == 3 ? null : "Rival" + i, Country = i == 0 ? "DE" : "US", Cups = 10 * i,
                Id = i, AvatarId = i % 14, LeaguePosition = (LeaguePosition)(i % 3), TargetCups = 50 + i, UpdatePoint = 9 - i });
        p.DailyMissionsData = new DailyMissionsData { MissionsEndTime = new DateTime(2024, 3, 10, 0, 0, 0, DateTimeKind.Local),
                                                      Missions = new List<DailyMission>() };
        // Two missions share their interned name; one slot of the list is empty.
        p.DailyMissionsData.Missions.Add(new DailyMission { MissionType = DailyMissionsType.Wins, Prize = 40, Limit = 7, Progress = 2,
            Name = "WIN", Discription = "WIN 7 MATCHES", CharactersPlayed = new List<int>(), IsActive = true });
        p.DailyMissionsData.Missions.Add(null);
        p.DailyMissionsData.Missions.Add(new DailyMission { MissionType = DailyMissionsType.Wins, Prize = 50, Limit = 9, Name = "WIN",
            Discription = "WIN 9 MATCHES", CharactersPlayed = new List<int> { 3, 5 }, IsFinished = true, IsPrizeTaken = true });
        p.DailyEventsData = new DailyEventsData { EventsEndTime = new DateTime(2024, 3, 9, 18, 0, 0, DateTimeKind.Local), Events = new List<DailyEvent>() };
        p.DailyEventsData.Events.Add(new DailyEvent { EventType = DailyEventsType.Tournament16, PrizeCups = 10, PrizeCoins = 400, CupsNeeded = 20, Name = "MASTERS TOURNAMENT" });
        p.DailyEventsData.Events.Add(new DailyEvent { EventType = DailyEventsType.BattleRoyaleVIP, PrizeCups = 18, PrizeCoins = 600, CupsNeeded = 40, Name = "VIP BATTLE ROYALE" });
        p.IsVIP = true;
        p.CoinDropPopupTime = new DateTime(2024, 3, 13, 14, 30, 15, DateTimeKind.Local);
        p.AvatarImg = "not stored";
        p.TournamentData = new TournamentData { IsBot = true, TournamentScore = 99 };
        return p;
    }

    // Empty shapes: a map that was never filled, empty lists sharing one empty array, absent records.
    static Player EmptyProfile() {
        return new Player { AvailableCharacters = new Dictionary<int, int>(), OwnedBalls = new List<int>(), OwnedEmotes = new List<int>(),
                            UnlockedCharacters = new List<int>(), TrophyRoomData = new List<TrophyRoomItem>(),
                            LeaguesData = new LeaguesData { Players = new List<LeaguePlayer>() },
                            DailyMissionsData = new DailyMissionsData(), DailyEventsData = new DailyEventsData { Events = new List<DailyEvent>() } };
    }

    static void Save(string dir, string name, Player p, byte[] bytes) {
        File.WriteAllBytes(Path.Combine(dir, name + ".bin"), bytes);
        File.WriteAllText(Path.Combine(dir, name + ".json"), Dump(p), new UTF8Encoding(false));
    }

    static void WriteFixtures(string dir) {
        Directory.CreateDirectory(dir);
        Player fresh = NewProfile(), full = FullProfile(), empty = EmptyProfile();
        Save(dir, "new", fresh, Write(fresh));
        Save(dir, "full", full, Write(full));
        Save(dir, "empty", empty, Write(empty));
        // A shorter profile written over a longer one from the start, leaving the longer one's tail.
        byte[] longer = Write(full), shorter = Write(fresh);
        var tailed = (byte[])longer.Clone();
        Array.Copy(shorter, tailed, shorter.Length);
        Save(dir, "tail", fresh, tailed);
    }

    static void Bench(string file, int n, int rounds) {
        byte[] bytes = File.ReadAllBytes(file);
        Player p = Read(bytes);
        for (int i = 0; i < 50 && i < 4 * n; ++i) Write(Read(bytes));  // warm-up
        var process = Process.GetCurrentProcess();
        var reads = new List<double>();
        var writes = new List<double>();
        var readsCpu = new List<double>();
        var writesCpu = new List<double>();
        for (int r = 0; r < rounds; ++r) {
            process.Refresh();
            TimeSpan cpu = process.TotalProcessorTime;
            var sw = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) Read(bytes);
            reads.Add(sw.Elapsed.TotalMilliseconds / n);
            process.Refresh();
            TimeSpan cpuMid = process.TotalProcessorTime;
            readsCpu.Add((cpuMid - cpu).TotalMilliseconds / n);
            sw.Restart();
            for (int i = 0; i < n; ++i) Write(p);
            writes.Add(sw.Elapsed.TotalMilliseconds / n);
            process.Refresh();
            writesCpu.Add((process.TotalProcessorTime - cpuMid).TotalMilliseconds / n);
        }
        foreach (var l in new[] { reads, writes, readsCpu, writesCpu }) l.Sort();
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "read_ms={0:F4} write_ms={1:F4} read_cpu_ms={2:F4} write_cpu_ms={3:F4} bytes={4}",
                                        reads[rounds / 2], writes[rounds / 2], readsCpu[rounds / 2], writesCpu[rounds / 2], bytes.Length));
    }
}
