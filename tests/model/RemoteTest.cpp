/*
 * Checks what the model asks of remote servers and what it accepts from their answers, using
 * scripted HTTP replies. nameTheServers fills in the hosts and document ids, without which no
 * request is made. A test then scripts an answer, starts a query and calls step() so that the
 * reply arrives before the result is checked. The short ids EVENTS and LIVES also pick out the
 * matching request by a part of its URL.
 */
#include "model/ModelTest.h"
#include "model/Settings.h"

namespace {

class RemoteTest : public ModelTest {
protected:
    void nameTheServers() {
        // A failed ASSERT leaves only this helper, so the calling test would still run on.
        ASSERT_TRUE(
            settings().setAll("spreadsheetHost=sheets.test;eventDocumentId=EVENTS;unlimitedLivesDocumentId=LIVES;"
                              "googlePlayHost=play.test;"
                              "amazonHost=amazon.test;amazonProductId=B01;iosLookupHost=ios.test;iosStoreId=77"));
    }
    void receiveEvents(const std::string& rows, int status = 200) {
        nameTheServers();
        scriptedHttp().answer("EVENTS", "event,start,end,serial\n" + rows, status);
        game().queryEventSchedule();
        step();
    }
};

TEST_F(RemoteTest, NothingLeavesTheMachineByDefault) {
    game();
    step();
    EXPECT_THAT(scriptedHttp().requests(), IsEmpty());
    EXPECT_FALSE(game().getEventTime(1).isSet());
}

TEST_F(RemoteTest, EachPlatformHasItsSheetAndItsStorePage) {
    const struct {
        std::string platform, sheet, url, page, version;
    } cases[] = {
        {"GOOGLE_PLAY", "0", "https://play.test/store/apps/details?id=com.quillfen.zazirivur",
         "<p \"softwareVersion\"> 1.4.2 </p>", "1.4.2"},
        {"AMAZON", "1", "https://amazon.test/gp/mas/dl/android?asin=B01", "<strong>Version:</strong>\n2.0<", "2.0"},
        {"iOS", "2", "http://ios.test/lookup?id=77", R"({"version":"3.1"})", "3.1"},
        {"DESKTOP", "3", "https://play.test/", "\"softwareVersion\">cut short", "3.1"},
    };
    game();
    nameTheServers();
    for (const auto& [platform, sheet, url, page, version] : cases) {
        scriptedJava().answer("getPlatformName", platform);
        scriptedHttp().answer(url, page);
        game().queryAppStoreVersion();
        // The schedule is asked for second because the check below looks at the last request for
        // the sheet's address.
        game().queryEventSchedule();
        step();
        EXPECT_EQ(game().storeVersion, version);
        EXPECT_EQ(scriptedHttp().requests().back().url,
                  "https://sheets.test/feeds/download/spreadsheets/Export?key=EVENTS&exportFormat=csv&gid=" + sheet);
    }
}

TEST_F(RemoteTest, OnlyAGoodAnswerReplacesTheSchedule) {
    // The day has one digit instead of two, which is enough to reject the row.
    receiveEvents("1,2024-10-1,2024-10-15,3");
    EXPECT_FALSE(game().eventScheduleValid);
    receiveEvents("1,2024-10-01,2024-10-15,3");
    receiveEvents("<html>");
    receiveEvents("1,2025-10-01,2025-10-15,3", 500);
    // This is midnight UTC on 2024-10-01, from the one good answer. Neither the unusable row nor
    // the reply with status 500 has replaced it.
    EXPECT_EQ(game().getEventTime(1).start, 1727740800);

    for (const char* sheet : {"h\n2024-12-24,18:00:00,2024-12-26,06:00:00", "h\n2024-12-24,18:00", ""}) {
        scriptedHttp().answer("LIVES", sheet);
        game().queryUnlimitedLivesSchedule();
        step();
        // The first sheet ends at 06:00 UTC on 2024-12-26; the cut and the empty one leave that in
        // place.
        EXPECT_EQ(game().getUnlimitedLivesTime().end, 1735192800);
    }
}

TEST_F(RemoteTest, ANewRunOfAnEventClearsItOnce) {
    game().currentEvent = 2;
    win({3});
    game().setEventResetPrice(2, 200);
    // Event 1 lacks a serial and event 3 its dates, so both stay unset. The blank row and the bare
    // "2" do not stop the full row of event 2 from being read.
    receiveEvents("1,2024-10-01,2024-10-15\n\n2\n2,2024-10-01,2024-10-15,03\n3,,,0");
    EXPECT_FALSE(game().getEventTime(1).isSet());
    EXPECT_FALSE(game().getEventTime(3).isSet());

    EXPECT_TRUE(game().getEventTime(2).isSet());
    EXPECT_THAT(game().getScores(false), IsEmpty());
    EXPECT_EQ(game().getEventResetPrice(2), 50);
    win({2});
    // Asking again under the same serial must not clear the event once more, so the two new stars
    // stay.
    game().getEventTime(2);
    EXPECT_THAT(game().getStars(), ElementsAre(2));
}

}  // namespace
