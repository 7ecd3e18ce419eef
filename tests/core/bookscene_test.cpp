#include "core/booksystem/bookmanager.h"
#include "core/booksystem/config.h"
#include "core/booksystem/itemplacement.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/foldabletext.h"
#include "core/booksystem/sceneitems/group.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/sceneitems/textfielditem.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/spineobject.h"
#include "core/globals.h"
#include "core/libs/navigationbuttons/backbutton.h"
#include "core/libs/xmlparser.h"
#include "core/navigation.h"
#include "platform/base/strings.h"
#include "support/apptest.h"

namespace lumka {
namespace {

class BookScenes : public AppTest {
protected:
    /// Opens a book whose one scene has these items, further children and attributes. Sounds "a" and "b" are loaded.
    void open(const std::string& items, const std::string& children = "", const std::string& attributes = "") {
        addResource("books/test/scenes.xml", R"(<book id="test"><scenes><scene id="one" type="bookscene" )" +
                                                 attributes + R"(>
            <preloading><sound id="a" iscommonresource="1">sound/tap.mp3</sound>
                        <sound id="b" iscommonresource="1">sound/wrong.mp3</sound></preloading>
            <layers><layer deep="1">)" + items + "</layer></layers>" +
                                                 children + "</scene></scenes></book>");
        gBookManager->loadBook("test");
        gBookManager->gotoScene("one");
        awaitScene(scenename::kBookScene);
    }

    static std::string picture(const std::string& id, const std::string& attributes, const std::string& inside = "") {
        return R"(<item type="image" iscommonresource="1" width="100" height="100" id=")" + id + "\" " + attributes +
               "><file>restart.png</file>" + inside + "</item>";
    }
    static Group& group(const std::string& id) { return *item(id)->pDisplayGroup; }

    /// The sounds "a" and "b" that have started since the last call.
    std::string heard() {
        std::string letters;
        for (const std::string& name : std::exchange(played, {})) letters += name.ends_with("tap.mp3") ? 'a' : 'b';
        return letters;
    }
};

TEST_F(BookScenes, ItemsArePlacedFromTheEdgesAndInsideTheirGroups) {
    host.screenPixels = {1500, 750};
    boot();
    open(picture(
             "edge",
             R"(left="500" fromdeviceleft="20" fromdevicetop="1" fromdevicebottom="10" visible="true" xscale="big")") +
         R"(<item type="group" id="box" left="666" top="480" width="400" height="400" iscommonresource="1">
              <item type="image" id="inner" left="50" top="0" width="10" height="10">restart.png</item></item>
            <item type="nonsense"/><item type="image" id="lost" width="10" height="10">lost.png</item>)");
    EXPECT_EQ(group("edge").contentPosition(), (Vec2{84 + 20, 750 - 10}));
    EXPECT_FALSE(group("edge").isVisible);
    EXPECT_EQ(group("edge").xScale, 1);
    EXPECT_EQ(group("inner").contentPosition(), (Vec2{800, 375}));
    EXPECT_EQ(group("lost").position(), (Vec2{-750, -375}));
    expectBrokenFiles({"core.booksystem.sceneitems.nonsense", "books/test/lost.png"});
}

TEST_F(BookScenes, AnObjectFromXMLMeasuresFromTheScreenAndItsSkeletonGoesAtTheNextSceneChange) {
    host.screenPixels = {1500, 750};
    boot();
    awaitScene(scenename::kMakerSplash);
    Group& layer = *scenes().scene()->view().addAt<Group>(designOrigin());
    const auto build = [&](const std::string& attributes, const std::string& inside = "restart.png") {
        const Xml element = xmlparser::ParseXmlText(R"(<item iscommonresource="1" width="10" height="10" )" +
                                                    attributes + ">" + inside + "</item>")
                                .child("item");
        return newObjectFromXML(element, "resource/common/", layer);
    };
    struct Case {
        std::string attributes;
        Vec2 fromXML;
        void (*horizontal)(Node&, float);
        void (*vertical)(Node&, float);
        Vec2 inLayer;
    };
    const std::vector<Case> cases{
        {R"(type="image" fromdeviceleft="20" fromdevicetop="10")", {20, 10}, fromDeviceLeft, fromDeviceTop, {104, 10}},
        {R"(type="image" fromdeviceleft="5" fromdeviceright="20" fromdevicetop="5" fromdevicebottom="10")",
         {1480, 740},
         fromDeviceRight,
         fromDeviceBottom,
         {1396, 740}}};
    for (const auto& [attributes, fromXML, horizontal, vertical, inLayer] : cases) {
        const auto [object, item] = build(attributes);
        EXPECT_EQ(object->contentPosition(), fromXML) << attributes;
        EXPECT_EQ(item->pId, "id");
        horizontal(*object, 20);
        vertical(*object, 10);
        EXPECT_EQ(object->contentPosition(), inLayer) << attributes;
    }

    const auto box =
        build(R"(type="group" id="box")", R"(<item type="image" id="inner" width="10" height="10">restart.png</item>)");
    EXPECT_EQ(findAll<Image>(*box.object).size(), 1u);
    EXPECT_TRUE(box.item.as<GroupItem>()->pChildren.empty());
    EXPECT_FALSE(build(R"(type="nonsense")").object);
    expectBrokenFiles({"core.booksystem.sceneitems.nonsense"});

    const auto fox = build(R"(type="spineobject" skeletonfile="lumka.json")", "").object.as<SpineObject>();
    EXPECT_EQ(fox->getCurrentAnimation(), "idle");
    gotoScene(scenename::kTitle, SceneOptions::fade(kScreenFade), History::Skip);
    EXPECT_FALSE(fox) << "gone before the fade";
    EXPECT_TRUE(trackedSkeletonObjects.empty());
    EXPECT_EQ(stage().children().back().get(), gBackButton->pDisplayGroup.get());
}

TEST_F(BookScenes, ActionStringsRunInOrderOnTheirTargets) {
    open(
        picture(
            "switch",
            R"x(left="300" top="400" actions="tap:(hide);tap:(show,[lamp|ghost],[300]);tap:(playTransition,[lamp],[up]);onLoad:(stop);onLoad:(playFX,[x|y],[a]);")x") +
            picture(
                "lamp",
                R"x(left="300" top="400" visible="0" alpha="0" actions="tap:(playTransition,[lamp],[down]);tap:(startReading)")x",
                R"(<transitions><transition id="up" y="200" time="400" transition="easeOutBounce"/></transitions>)"),
        R"x(<pages><page id="p" bound1="0" actions="enterPage:(playFX,[],[b])"/></pages>)x",
        R"x(actions="enterScene:(playFX,[],[a])")x");
    EXPECT_EQ(heard(), "abaa") << "the scene, then its page, then the items";
    EXPECT_TRUE(wasPrinted("Syntax Error in Actions: tap:(hide)"));

    tapItem("switch");
    wait(500ms);
    EXPECT_FALSE(group("switch").isVisible);
    EXPECT_EQ(group("lamp").alpha, 1);
    EXPECT_EQ(group("lamp").y, 200);

    gBackTo.bookId = "day";
    tapItem("lamp");
    EXPECT_TRUE(wasPrinted("Item han no transition with id\tdown"));
    awaitScene(scenename::kActivities);
    EXPECT_FALSE(gBookManager->getCurrentSceneName());
}

TEST_F(BookScenes, SequencesLoopPauseAndStop) {
    const std::map<char, std::string> tasks{{'a', R"x(<task time="100" actions="t:(playFX,[],[a])"/>)x"},
                                            {'b', R"x(<task time="100" actions="t:(playFX,[],[b])"/>)x"},
                                            {'s', R"x(<task time="100" actions="t:(stopSequence,[],[s])"/>)x"},
                                            {'p', R"x(<task time="100" actions="t:(playSequence,[],[s])"/>)x"},
                                            {'|', R"(<task actions="pause"/>)"}};
    // The tasks, the loop, and what each of two plays makes heard within a second.
    const std::vector<std::array<std::string, 4>> cases{
        {"ab", "1", "ab", "ab"}, {"ab", "2", "ab", "ab"}, {"ab", "3", "abab", "abab"}, {"a|b", "0", "a", "ba"},
        {"|a", "0", "a", "a"},   {"a|", "1", "a", ""},    {"asb", "0", "a", "a"},      {"pa", "1", "a", "a"}};
    for (const auto& [letters, loop, first, second] : cases) {
        std::string sequence = R"(<sequences><sequence id="s" loop=")" + loop + "\">";
        for (const char letter : letters) sequence += tasks.at(letter);
        open(picture("go", R"x(left="300" top="400" actions="tap:(playSequence,[],[s])")x"),
             sequence + "</sequence></sequences>");
        for (const std::string& expected : {first, second}) {
            tapItem("go");
            wait(1s);
            EXPECT_EQ(heard(), expected) << letters << " with loop " << loop;
        }
    }
    EXPECT_TRUE(wasPrinted("Warning: Last task of a sequence cannot be pause"));
}

TEST_F(BookScenes, TiltMovesDeepLayersWithinThePadding) {
    open(picture("tree", R"(left="666" top="480")"), "", R"(accelerometer="1" padding="40")");
    for (const auto& [direction, offset] :
         {std::pair{Vec2{0, 0}, Vec2{-20, 0}}, {{-1, -1}, {0, 10}}, {{1, 1}, {-40, -10}}}) {
        lean(direction);
        step();
        EXPECT_EQ(group("tree").contentPosition(), stage().contentCentre() + offset);
    }
}

TEST_F(BookScenes, ActionsDriveSpritesSkeletonsEmittersAndTheProgressBar) {
    addResource("books/test/sheet.png", Bitmap(4, 2).encodePng());
    addResource(
        "books/test/sheet.json",
        R"({"frames": [{"x": 0, "y": 0, "width": 2, "height": 2}, {"x": 2, "y": 0, "width": 2, "height": 2}]})");
    open(R"x(<item type="animation" id="sprite" actions="onLoad:(play,[sprite],[walk|0|rest])">
              <spritesheets><spritesheet id="s" image="sheet.png" sheetdata="sheet"/></spritesheets>
              <sequences><sequence name="rest" sheet="s" start="1" framecount="1" loopcount="0"/>
                         <sequence name="walk" sheet="s" start="1" framecount="2" loopcount="1" framessecond="2"/></sequences></item>
            <item type="spineobject" id="fox" iscommonresource="1" skeletonfile="lumka.json"/>
            <item type="emitter" id="sparks" path="resource/particles/" actions="onLoad:(stopEmitter)">drag</item>
            <item type="progressbar" id="bar" actions="onLoad:(reset)"/>
            <item type="button" id="go" left="300" top="400" width="200" height="80"
                  actions="tap:(update,[bar]);tap:(setAnimation,[fox],[ok|false]);tap:(addAnimation,[fox],[wrong|true|0]);tap:(startEmitter,[sparks])"/>)x");
    const auto bar = item("bar").as<ProgressBar>();
    EXPECT_EQ(item("sprite").as<AnimationItem>()->pMainSprite->sequence(), "walk");
    EXPECT_EQ(item("sparks").as<EmitterItem>()->pEmitter->particleCount(), 0u);
    bar->update(3, 5);
    wait(2s);
    EXPECT_NEAR(bar->level(), 0.6, 0.021);
    EXPECT_EQ(item("sprite").as<AnimationItem>()->pMainSprite->sequence(), "rest");

    tapItem("go");
    wait(2s);
    EXPECT_EQ(item("fox")->pDisplayGroup.as<SpineObject>()->getCurrentAnimation(), "wrong");
    EXPECT_GT(item("sparks").as<EmitterItem>()->pEmitter->particleCount(), 0u);
    bar->update(1, 5);
    wait(2s);
    EXPECT_EQ(bar->level(), 1) << "a full bar never drains";
}

TEST_F(BookScenes, ACaptionReadsItselfAndFoldsWhenTheReadingEnds) {
    open(R"(<item type="foldabletext" id="caption" iscommonresource="1" left="1000" top="400">
              <foldedicon width="99" height="99">pausedicon.png</foldedicon><unfoldedicon width="99" height="99">playingicon.png</unfoldedicon>
              <paragraph color="#000000"><translation lang="en">One{linebreak}Two</translation></paragraph>
              <speech custompath="resource/">g_2.mp3</speech></item>)");
    const auto caption = item("caption").as<FoldableText>()->pFoldableGroup;
    ASSERT_TRUE(stepUntil([&] { return !caption->isVisible; }));
    tap(*findAll<Image>(group("caption")).back());
    wait(400ms);
    EXPECT_EQ(caption->xScale, 1);
    EXPECT_EQ(findAll<Text>(*caption).front()->text(), "One\nTwo");
    EXPECT_EQ(timesPlayed("en/g_2.mp3"), 2);
    EXPECT_TRUE(stepUntil([&] { return !caption->isVisible; }));
}

TEST_F(BookScenes, ASpeechButtonSpeaksItsFilesInTurnUntilItIsCutOff) {
    open("");
    const auto button =
        newSpeechButton(stage(), {"resource/common/pausedicon.png"}, {"resource/common/playingicon.png"},
                        "resource/speech/", {"g_2.mp3", "g_3.mp3", "g_4.mp3"});
    tap(*button);
    ASSERT_TRUE(stepUntil([&] { return timesPlayed("g_3.mp3") == 1; }));
    EXPECT_TRUE(button->pPlaying->isVisible);
    gSoundManager->stopVoiceOff();
    wait(5s);
    EXPECT_EQ(timesPlayed("g_4.mp3"), 0);
    EXPECT_FALSE(button->pPlaying->isVisible);
}

TEST_F(BookScenes, TextFieldsLimitAndFilterWhatIsTyped) {
    open(
        R"(<item type="textfielditem" id="name" left="300" top="300" maxchars="3"><default><translation lang="en">Who?</translation></default></item>
            <item type="textfielditem" id="age" left="300" top="500" numeric="1"/>)");
    const auto name = item("name").as<TextFieldItem>(), age = item("age").as<TextFieldItem>();
    tapItem("name");
    type("Жук");
    EXPECT_EQ(name->getText(), "Ж") << "no character is cut in half";
    pressKey(KeyEvent::kBackspace);
    type(" ");
    tapItem("age");
    EXPECT_EQ(name->getText(), "Who?");
    type("12a");
    pressKey(KeyEvent::kEnter);
    EXPECT_EQ(age->getText(), "12");
}

TEST_F(BookScenes, DamagedBookAndLayoutFilesLeaveAnEmptyScreen) {
    const std::vector<std::string> damaged{"books/dawn/scenes.xml", "resource/activities/day/activities.xml",
                                           "resource/mainmenu/mainmenu.xml"};
    for (const std::string& name : damaged) addResource(name, "<layer><item>");
    fadeToBoard("dawn");
    wait(2s);
    tapItem("clock");
    wait(2s);
    EXPECT_TRUE(wasPrinted("[Book Manager] - Error: Book file doesn't exist: scenes.xml"));
    EXPECT_TRUE(wasPrinted("[Book Manager] - Error: Scene not found: clock"));

    fadeToBoard("day");
    wait(1s);
    pressKey(KeyEvent::kBack);
    awaitScene(scenename::kMainMenu);
    EXPECT_TRUE(wasPrinted("Error: Login XML file doesn't exist"));
    expectBrokenFiles(damaged);
}

}  // namespace
}  // namespace lumka
