/*
 * Tests scenes built from a book's XML: where items, layers and pages are placed and how they
 * move, the actions and sequences that drive them, and the book manager that steps through scenes
 * and saves them. Most tests write a small book into the app's resources, open its scene and then
 * act as a child would, by tapping, dragging, tilting or typing. They read the result from the
 * display objects, from the sounds started and from what was printed. Layers and pages are also
 * built straight from XML, without a scene, where just their arithmetic matters. Distances are in
 * content units, and a page is 1332 wide.
 */
#include "core/booksystem/scenes/bookscene.h"

#include <filesystem>
#include <regex>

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
#include "platform/display/image.h"
#include "support/apptest.h"

namespace lumka {
namespace {

// Writes a one-scene book around the items under test and opens it. The scene has a single layer
// of depth 1, so it scrolls by the full distance.
class BookScenes : public AppTest {
protected:
    /// Loads a book whose one scene has these items, further children and attributes. Sounds "a" and "b" are loaded.
    void loadBook(const std::string& items, const std::string& children = "", const std::string& attributes = "") {
        // The attributes go into the scene's own tag and the children behind its layers, so pages,
        // sequences and tilt settings can be added without repeating the rest. Calling it again
        // replaces the book of the same name.
        addResource("books/test/scenes.xml", R"(<book id="test"><scenes><scene id="one" type="bookscene" )" +
                                                 attributes + R"(>
            <preloading><sound id="a" iscommonresource="1">sound/tap.mp3</sound>
                        <sound id="b" iscommonresource="1">sound/wrong.mp3</sound></preloading>
            <layers><layer deep="1">)" + items + "</layer></layers>" +
                                                 children + "</scene></scenes></book>");
        gBookManager->loadBook("test");
    }
    /// As `loadBook`, then opens the scene.
    void open(const std::string& items, const std::string& children = "", const std::string& attributes = "") {
        // Returns once the scene is showing, so onLoad, enterScene and enterPage actions have
        // already had their chance to run.
        loadBook(items, children, attributes);
        gBookManager->gotoScene("one");
        awaitScene(scenename::kBookScene);
    }
    static BookScene& scene() { return *current<BookScene>(); }
    static ActionsManager& actions() { return *scene().getActionsManager(); }

    // An image of 100 by 100 with the given id. The attributes are raw text for the tag, and what
    // goes inside, such as transitions, follows the file name.
    static std::string picture(const std::string& id, const std::string& attributes, const std::string& inside = "") {
        return R"(<item type="image" iscommonresource="1" width="100" height="100" id=")" + id + "\" " + attributes +
               "><file>restart.png</file>" + inside + "</item>";
    }
    static Group& group(const std::string& id) { return *item(id)->pDisplayGroup; }

    /// The sounds "a" and "b" that have started since the last call.
    std::string heard() {
        // Takes the list of started sounds and leaves it empty, so each call tells just what is
        // new. A sound other than tap counts as 'b', so no third sound should be in play.
        std::string letters;
        for (const std::string& name : std::exchange(played, {})) letters += name.ends_with("tap.mp3") ? 'a' : 'b';
        return letters;
    }
};

TEST_F(BookScenes, ItemsArePlacedFromTheEdgesAndInsideTheirGroups) {
    // The screen size is changed first and the app booted again, so that it is laid out for 1500
    // by 750.
    host.screenPixels = {1500, 750};
    boot();
    open(picture(
             "edge",
             R"(left="500" fromdeviceleft="20" fromdevicetop="1" fromdevicebottom="10" visible="true" xscale="big")") +
         R"(<item type="group" id="box" left="666" top="480" width="400" height="400" iscommonresource="1">
              <item type="image" id="inner" left="50" top="0" width="10" height="10">restart.png</item></item>
            <item type="nonsense"/><item type="image" id="lost" width="10" height="10">lost.png</item>)");
    // The distances from the device's edges win over left="500", and the bottom wins over the top:
    // y is 750 - 10 = 740 and not 1.
    EXPECT_EQ(group("edge").contentPosition(), (Vec2{84 + 20, 750 - 10}));
    // A value of "true" does not make an item visible, and a scale that is not a number leaves the
    // scale at 1.
    EXPECT_FALSE(group("edge").isVisible);
    EXPECT_EQ(group("edge").xScale, 1);
    // The box at left 666 and top 480 stands in the middle of the screen, at 750 and 375. Its
    // child counts from there, so a left of 50 gives 800.
    EXPECT_EQ(group("inner").contentPosition(), (Vec2{800, 375}));
    EXPECT_EQ(group("lost").position(), (Vec2{-750, -375}));
    // An unknown item type and a missing picture are reported by name, and the other items are
    // built regardless.
    expectBrokenFiles({"core.booksystem.sceneitems.nonsense", "books/test/lost.png"});
}

TEST_F(BookScenes, AnObjectFromXMLMeasuresFromTheScreenAndItsSkeletonGoesAtTheNextSceneChange) {
    host.screenPixels = {1500, 750};
    boot();
    awaitScene(scenename::kMakerSplash);
    // The layer stands at the design origin, as a scene's layers do, which makes the two ways of
    // measuring below give different results.
    Group& layer = *scenes().scene()->view().addAt<Group>(designOrigin());
    const auto build = [&](const std::string& attributes, const std::string& inside = "restart.png") {
        // Wraps the given text in an item element and parses it, then builds it outside a book.
        // The result holds both the display object and the item that describes it.
        const Xml element = xmlparser::ParseXmlText(R"(<item iscommonresource="1" width="10" height="10" )" +
                                                    attributes + ">" + inside + "</item>")
                                .child("item");
        return newObjectFromXML(element, "resource/common/", layer);
    };
    // One placement done twice: by the XML attributes, and by the two functions called on the
    // finished object with distances of 20 and 10.
    struct Case {
        std::string attributes;
        Vec2 fromXML;
        void (*horizontal)(Node&, float);
        void (*vertical)(Node&, float);
        Vec2 inLayer;
    };
    // The second case names all four edges. Right and bottom win: 1500 - 20 = 1480 and 750 - 10 =
    // 740.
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
        // None of these elements has an id attribute, and the item is then called "id".
        EXPECT_EQ(item->pId, "id");
        // The same 20 now gives 104 from the left and 1396 from the right, 84 further in than the
        // XML did, while the vertical result of 10 or 740 does not change.
        horizontal(*object, 20);
        vertical(*object, 10);
        EXPECT_EQ(object->contentPosition(), inLayer) << attributes;
    }

    const auto box =
        build(R"(type="group" id="box")", R"(<item type="image" id="inner" width="10" height="10">restart.png</item>)");
    // The child's image hangs in the group's display object, yet the group item does not list it
    // among its children. Code that looks for it has to search the display tree.
    EXPECT_EQ(findAll<Image>(*box.object).size(), 1u);
    EXPECT_TRUE(box.item.as<GroupItem>()->pChildren.empty());
    // An unknown type yields a null object, so callers must check before using it.
    EXPECT_FALSE(build(R"(type="nonsense")").object);
    expectBrokenFiles({"core.booksystem.sceneitems.nonsense"});

    const auto fox = build(R"(type="spineobject" skeletonfile="lumka.json")", "").object.as<SpineObject>();
    // Without an animation named in the XML the skeleton plays "idle".
    EXPECT_EQ(fox->getCurrentAnimation(), "idle");
    gotoScene(scenename::kTitle, SceneOptions::fade(kScreenFade), History::Skip);
    // No time has passed since the change was asked for, and the reference is already null. A
    // reference to such a skeleton must be checked after a scene change has begun.
    EXPECT_FALSE(fox) << "gone before the fade";
    EXPECT_TRUE(trackedSkeletonObjects.empty());
    // The back button stays the last child of the stage after the change.
    EXPECT_EQ(stage().children().back().get(), gBackButton->pDisplayGroup.get());
}

TEST_F(BookScenes, ActionStringsRunInOrderOnTheirTargets) {
    // "switch" mixes what works with what does not: a short form without brackets, an id that no
    // item has, and a "stop" on an image. The actions behind each of them must still run.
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
    // The last two letters come from a single action that names two ids and so plays its sound
    // twice.
    EXPECT_EQ(heard(), "abaa") << "the scene, then its page, then the items";
    // The short form is reported as an error, but it still acts on its own item, as the hidden
    // switch shows further down.
    EXPECT_TRUE(wasPrinted("Syntax Error in Actions: tap:(hide)"));

    tapItem("switch");
    // Covers both the 300 ms of the fade and the 400 ms of the transition, so the lamp can be
    // checked at its final place.
    wait(500ms);
    EXPECT_FALSE(group("switch").isVisible);
    EXPECT_EQ(group("lamp").alpha, 1);
    EXPECT_EQ(group("lamp").y, 200);

    // Tells "startReading" which board to go to. It is set before the tap that runs it.
    gBackTo.bookId = "day";
    tapItem("lamp");
    // The lamp has no transition "down". That is printed and skipped, and the next action of the
    // same tap still changes the scene.
    EXPECT_TRUE(wasPrinted("Item han no transition with id\tdown"));
    awaitScene(scenename::kActivities);
    // The current name is gone once the book has been left, although the id itself is kept.
    EXPECT_FALSE(gBookManager->getCurrentSceneName());
    EXPECT_EQ(gBookManager->pSceneId, "one") << "leaving for the board forgets only the type";
    EXPECT_EQ(gBookManager->pSceneType, "");
}

TEST_F(BookScenes, SequencesLoopPauseAndStop) {
    // One letter stands for one task, so a sequence can be written as a word: 'a' and 'b' are
    // heard, 's' stops the sequence, 'p' plays it from within and '|' pauses it.
    const std::map<char, std::string> tasks{{'a', R"x(<task time="100" actions="t:(playFX,[],[a])"/>)x"},
                                            {'b', R"x(<task time="100" actions="t:(playFX,[],[b])"/>)x"},
                                            {'s', R"x(<task time="100" actions="t:(stopSequence,[],[s])"/>)x"},
                                            {'p', R"x(<task time="100" actions="t:(playSequence,[],[s])"/>)x"},
                                            {'|', R"(<task actions="pause"/>)"}};
    // The tasks, the loop, and what each of two plays makes heard within a second.
    const std::vector<std::array<std::string, 4>> cases{
        {"ab", "1", "ab", "ab"}, {"ab", "2", "ab", "ab"}, {"ab", "3", "abab", "abab"}, {"a|b", "0", "a", "ba"},
        {"|a", "0", "a", "a"},   {"a|", "1", "a", ""},    {"asb", "0", "a", "a"},      {"pa", "1", "a", "a"}};
    // The pause of "a|b" holds the sequence after 'a'; the second play goes on with 'b', comes
    // round to 'a' and pauses again, hence "ba". A pause at the very start does not hold the first
    // play. Loops of 1 and 2 both run once and 3 runs twice.
    for (const auto& [letters, loop, first, second] : cases) {
        std::string sequence = R"(<sequences><sequence id="s" loop=")" + loop + "\">";
        for (const char letter : letters) sequence += tasks.at(letter);
        // Opens a fresh scene for each case, so no sequence is left half played by the one before.
        open(picture("go", R"x(left="300" top="400" actions="tap:(playSequence,[],[s])")x"),
             sequence + "</sequence></sequences>");
        // The second tap finds the sequence as the first left it, paused, stopped or finished,
        // which is what the fourth column is about.
        for (const std::string& expected : {first, second}) {
            tapItem("go");
            wait(1s);
            EXPECT_EQ(heard(), expected) << letters << " with loop " << loop;
        }
    }
    // Comes from the case "a|", where the second play has nothing left to do.
    EXPECT_TRUE(wasPrinted("Warning: Last task of a sequence cannot be pause"));
}

TEST_F(BookScenes, TiltMovesDeepLayersWithinThePadding) {
    // The picture stands in the middle when nothing is moved, so the offsets below are the tilt
    // alone.
    open(picture("tree", R"(left="666" top="480")"), "", R"(accelerometer="1" padding="40")");
    // Held level the layer is shifted by -20, half of the padding. Leaning moves it sideways
    // between 0 and -40, so it never goes beyond the padding, and up or down by 10.
    for (const auto& [direction, offset] :
         {std::pair{Vec2{0, 0}, Vec2{-20, 0}}, {{-1, -1}, {0, 10}}, {{1, 1}, {-40, -10}}}) {
        lean(direction);
        step();
        EXPECT_EQ(group("tree").contentPosition(), stage().contentCentre() + offset);
    }
}

TEST_F(BookScenes, LayersScrollAndTiltByTheirDepth) {
    // One call of the layer's move(): how far to scroll, along which axis (0 for x, 1 for y), and
    // the tilt at that time.
    struct Move {
        float delta;
        int axis;
        TiltState tilt;
    };
    // The layer's attributes, its moves, and where they leave it from where it was built.
    const std::vector<std::tuple<std::string, std::vector<Move>, Vec2>> cases{
        {R"(deep="0.5")", {{100, 0, {}}}, {-50, 0}},
        {R"(deep="0.5")", {{100, 1, {}}}, {0, -50}},
        {R"(deep="2")", {{0, 0, {.xOffset = 10, .yOffset = 5}}}, {20, 10}},
        {R"(deep="1")", {{100, 0, {.xOffset = 10}}, {50, 0, {}}}, {-150, 0}},
        {R"(deep="0")", {{100, 0, {.xOffset = 10, .yOffset = 5}}}, {0, 0}},
        {"", {{100, 0, {.xOffset = 10, .yOffset = 5}}}, {0, 0}},
    };
    // A layer moves against the scroll by distance times depth, so 100 at 0.5 gives -50, and with
    // the tilt times depth, so 10 and 5 at 2 give 20 and 10. A depth of 0, or none, keeps it
    // still.
    for (const auto& [attributes, moves, offset] : cases) {
        SceneLayer& layer = *stage().own<SceneLayer>(stage());
        layer.build(xmlparser::ParseXmlText("<layer " + attributes + "/>").child("layer"), "one", nullptr, "");
        // Scrolling adds up from move to move but the tilt does not: 100 and then 50 give -150,
        // and the tilt of 10 from the first move is gone after the second.
        for (const auto& [delta, axis, tilt] : moves) layer.move(delta, axis, tilt);
        EXPECT_EQ(layer.pDisplayGroup->position(), designOrigin() + offset) << attributes;
        // Each case builds its own layer, so the old one is taken down before the next.
        layer.destroy();
    }
}

TEST_F(BookScenes, ALayerFindsTheFirstItemOfAnIdAndWhereItStands) {
    SceneLayer& layer = *stage().own<SceneLayer>(stage());
    layer.build(xmlparser::ParseXmlText(R"(<layer><item type="group" id="a"/>
        <item type="group" id="b"><item type="group" id="c"/></item><item type="group" id="a"/></layer>)")
                    .child("layer"),
                "one", nullptr, "");
    // The layer keeps its items in one flat list, with a group's children right behind it: a, b,
    // c, a. That puts the nested "c" at 2, and "a" is found at 0, not at its second place.
    const std::vector<std::pair<std::string, std::size_t>> cases{{"a", 0}, {"b", 1}, {"c", 2}};
    for (const auto& [id, expected] : cases) {
        std::size_t position = 99;
        const auto item = layer.getItemById(id, position);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item, layer.pItems[expected]);
        EXPECT_EQ(position, expected) << id;
    }
    // Starts from a number that no item has, to show that a failed search leaves the caller's
    // position untouched.
    std::size_t position = 99;
    EXPECT_FALSE(layer.getItemById("none", position));
    EXPECT_EQ(position, 99u);
}

TEST_F(BookScenes, PagesTurnByTheDistanceBetweenTheirBounds) {
    // Builds a manager from a list of pages without a scene. It needs an actions manager, so each
    // gets one of its own.
    const auto pagesOf = [&](const std::string& pages) {
        const auto manager = stage().own<PagesManager>();
        manager->build(xmlparser::ParseXmlText("<pages>" + pages + "</pages>").child("pages"),
                       *stage().own<ActionsManager>());
        return manager;
    };
    const auto pages = pagesOf(R"(<page id="a" bound1="0" bound2="1332"/><page id="b" bound1="1332"/>
                                  <page id="c" bound1="2664" bound2="wide"/>)");
    using Turn = float (PagesManager::*)();
    // Each turn, the distance that it gives and the page that is current after it.
    const std::vector<std::tuple<Turn, float, std::string>> turns{
        {&PagesManager::previousPage, 0, "a"},     {&PagesManager::nextPage, 1332, "b"},
        {&PagesManager::previousPage, -1332, "a"}, {&PagesManager::lastPage, 2664, "c"},
        {&PagesManager::nextPage, 0, "c"},         {&PagesManager::lastPage, 0, "c"},
        {&PagesManager::previousPage, -1332, "b"},
    };
    // A turn gives the difference of the left bounds, so from "c" at 2664 back to "b" at 1332 it
    // is -1332. At either end the distance is 0 and the page stays. The turns build on one
    // another, so their order matters.
    for (const auto& [turn, distance, current] : turns) {
        EXPECT_EQ(((*pages).*turn)(), distance) << "to " << current;
        EXPECT_EQ(pages->currentPage()->pId, current);
    }
    // The turns ended on "b", which has no second bound, so that half is empty and not 0.
    EXPECT_EQ(pages->getCurrentBounds(), (PageBounds{1332, std::nullopt}));
    // Pages are numbered from 1, in the order of the file.
    EXPECT_EQ(pages->getPageById("c")->number, 3);
    EXPECT_FALSE(pages->getPageById("d"));
    EXPECT_FALSE(pages->isFreeMovement());

    std::vector<std::pair<std::string, const Page*>> heardEvents;
    Page& page = *pages->getPageById("a");
    // Keeps the address of the page along with the event's name, to show that the event points at
    // the very page that sent it.
    page.events.connect(page, [&](const ItemEvent& event) { heardEvents.emplace_back(event.name, event.page); });
    PagesManager::dispatchLeaveEvent(page);
    PagesManager::dispatchEnterEvent(page);
    EXPECT_EQ(heardEvents,
              (std::vector<std::pair<std::string, const Page*>>{{"leavePage", &page}, {"enterPage", &page}}));

    // A bound that is not a number counts as none. No distance can be worked out from it, so the
    // turn gives 0 and the page stays current, although the next one has a bound.
    const auto unbounded = pagesOf(R"(<page id="e" bound1="far"/><page id="f" bound1="10"/>)");
    EXPECT_EQ(unbounded->nextPage(), 0) << "a page without a scroll position cannot be turned from";
    EXPECT_EQ(unbounded->currentPage()->pId, "e");
    // Without pages there is no current page and there are no bounds, so callers have to allow for
    // null.
    const auto none = pagesOf("");
    EXPECT_EQ(none->lastPage(), 0);
    EXPECT_FALSE(none->currentPage());
    EXPECT_FALSE(none->getCurrentBounds());
}

TEST_F(BookScenes, ALastPageStartIsScrolledThereAndEntersIt) {
    loadBook(picture("tree", R"(left="666" top="480")"),
             R"x(<pages><page id="p1" bound1="0" actions="enterPage:(playFX,[],[a])"/><page id="p2" bound1="1332"/>
                 <page id="p3" bound1="2664" actions="enterPage:(playFX,[],[b])"/></pages>)x");
    // Starting on the last page is asked for in the scene's parameters. That is why the book is
    // only loaded above and the scene is entered by hand here.
    auto params = std::make_shared<BookSceneParams>();
    params->sceneXML = gBookManager->getSceneById("one");
    params->book = *gBookManager;
    params->lastpage = true;
    gotoScene(scenename::kBookScene, SceneOptions::fade(kRelayFade, params));
    awaitScene(scenename::kBookScene);
    // Just the last page is entered. An 'a' would mean that the scene had entered the first page
    // on its way.
    EXPECT_EQ(heard(), "b");
    EXPECT_EQ(scene().scrollState.scroll, 2664);
    // The managers and the layer have to point back at the scene and at each other.
    EXPECT_EQ(actions().pBookScene.get(), &scene());
    EXPECT_EQ(scene().pagesManager()->pBookScene.get(), &scene());
    EXPECT_EQ(scene().pagesManager()->pTriggersManager, scene().getActionsManager());
    EXPECT_EQ(scene().layers().front()->pParentScene.get(), &scene());
    EXPECT_EQ(scene().layers().front()->pType, "layer");
    const Group& layer = *scene().layers().front()->pDisplayGroup;
    // At depth 1 the layer is shifted by the whole scroll of 2664.
    EXPECT_EQ(layer.position(), (designOrigin() - Vec2{2664, 0}));
    // A negative distance goes back towards the first page, so 2664 becomes 1332. The layer's new
    // place is read after a step.
    scene().moveScene(-1332);
    step();
    EXPECT_EQ(layer.position(), (designOrigin() - Vec2{1332, 0}));
}

TEST_F(BookScenes, AQuickFingerFlingsThePagesAndPastTheEndsTheScenes) {
    addResource("books/test/scenes.xml", R"(<book id="test"><scenes><scene id="one" type="bookscene">
        <pages><page id="p1" bound1="0"/><page id="p2" bound1="1332"/><page id="p3" bound1="2664"/></pages>
        <layers><layer deep="1">)" + picture("tree", R"(left="666" top="480")") +
                                             R"(</layer></layers></scene>
        <scene id="two" type="bookscene"/></scenes></book>)");
    gBookManager->loadBook("test");
    gBookManager->gotoScene("one");
    awaitScene(scenename::kBookScene);
    std::string turns;
    for (const char* id : {"p1", "p2", "p3"}) {
        Page& page = *scene().pagesManager()->getPageById(id);
        // Writes entering and leaving into one string, so their order is checked as well: the old
        // page is left before the new one is entered.
        page.events.connect(scene(),
                            [&](const ItemEvent& event) { turns += event.name + " " + event.page->pId + ";"; });
    }
    // Moves the finger by these amounts frame by frame, then lifts it.
    const auto drag = [&](const std::vector<float>& moves) {
        // Each move is followed by one step, which makes its size the distance per frame, that is,
        // the finger's speed. The finger is lifted where the last move left it.
        float x = 600;
        scene().handleTouch({TouchPhase::Began, {x, 400}});
        for (const float move : moves) {
            scene().handleTouch({TouchPhase::Moved, {x += move, 400}});
            step();
        }
        scene().handleTouch({TouchPhase::Ended, {x, 400}});
    };
    // Two quick moves and then nine frames at rest. The speed at lifting counts and not the
    // distance covered, so this turns no page.
    std::vector<float> stopsBeforeLifting(11, 0);
    stopsBeforeLifting[0] = stopsBeforeLifting[1] = -100;
    struct Fling {
        std::vector<float> moves;
        std::string page;
        std::string turns;
        float seconds;
    };
    // A finger's moves, the page current after them, the page events that they fire and how long the scroll runs.
    const std::vector<Fling> flings{
        {{-30, -30, -30}, "p2", "leavePage p1;enterPage p2;", 2 * 1332 / 1400.f},
        {{100, 100}, "p1", "leavePage p2;enterPage p1;", 2 * 1332 / 2000.f},
        {{-5, -15, -5}, "p1", "", 0},
        {stopsBeforeLifting, "p1", "", 0},
        {{100}, "p1", "", 0},
        {{-100}, "p2", "leavePage p1;enterPage p2;", 2 * 1332 / 2000.f},
        {{-100}, "p3", "leavePage p2;enterPage p3;", 2 * 1332 / 2000.f},
        {{-100}, "p3", "", 0},
    };
    const Group& layer = *scene().layers().front()->pDisplayGroup;
    // The scroll slows down evenly to a stop, so its mean speed is half the first one and it lasts
    // 2 * distance / speed: 2 * 1332 / 2000 is about 1.33 seconds. The flings run one after
    // another on the same scene, so each starts on the page that the last one reached.
    for (const auto& [moves, page, expectedTurns, seconds] : flings) {
        drag(moves);
        const float start = scene().scrollState.scroll;
        int frames = 0;
        // The limit of 100 frames ends the loop should the scroll never come to rest. A fling that
        // turns no page does not enter it at all.
        for (; scene().scrollState.acceleration != 0 && frames < 100; ++frames) {
            // Touch actions are off while the pages move, so a tap then sets nothing off. They
            // must come back once the scroll has ended.
            EXPECT_FALSE(actions().pTouchActionsEnabled);
            // Half the time covers three quarters of the way when the speed falls evenly: 0.75 *
            // 1332 = 999, give or take 40. A steady speed would give 666.
            if (frames == static_cast<int>(seconds * kFramesPerSecond / 2)) {
                EXPECT_NEAR(std::abs(scene().scrollState.scroll - start), 0.75 * 1332, 40) << "slowing down evenly";
            }
            step();
        }
        EXPECT_NEAR(frames, seconds * kFramesPerSecond, 1) << page;
        EXPECT_TRUE(actions().pTouchActionsEnabled);
        // Reads the events of this fling and empties the string for the next.
        EXPECT_EQ(std::exchange(turns, ""), expectedTurns);
        const Page& current = *scene().pagesManager()->currentPage();
        EXPECT_EQ(current.pId, page);
        // The scroll must end exactly on the page's bound, or the error would grow from turn to
        // turn. The layer's place is compared with a small tolerance.
        EXPECT_EQ(scene().scrollState.scroll, *current.leftbound);
        EXPECT_NEAR(layer.x, designOrigin().x - *current.leftbound, 0.01) << page;
    }

    // Past the last page a fling did nothing until now. With this flag set it goes on to the next
    // scene.
    scene().flingsLeaveAtTheEnds = true;
    drag({-100});
    awaitScene(scenename::kBookScene);
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "two");
    // The flag belongs to the scene object, so the newly opened scene needs it as well. It has no
    // pages, and a fling back leads to the scene before it.
    scene().flingsLeaveAtTheEnds = true;
    drag({100});
    awaitScene(scenename::kBookScene);
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "one");
}

TEST_F(BookScenes, ActionsCanBeWrittenBackRemovedAndTheirTouchesSwitchedOff) {
    // The source's own id, an action string, and how it is written back after parsing.
    const std::vector<std::array<std::string, 3>> strings{
        {"me", "tap:(show,[a|b],[300|true])", "tap:(show,[a|b],[300|true])"},
        {"me", "tap:(hide);tap :(show,[])", "tap:(hide,[me]);tap :(show,[])"},
        {"me", "enterScene:(playMusic,[],[maintheme]);;x:(stop,[a],[]):more",
         "enterScene:(playMusic,[],[maintheme]);x:(stop,[a],[])"},
        {"", "x:(stopMusic);x:()", "x:(stopMusic);x:()"},
    };
    // Reading and writing back tidies the text: an action without targets gets its source's id,
    // empty entries and text behind the closing bracket are dropped, and a space in the event's
    // name stays. Without a source id nothing is filled in.
    for (const auto& [ownId, text, written] : strings) {
        const auto source = ownId.empty() ? std::nullopt : std::optional{ownId};
        const std::vector<Action> parsed = parseActions(source, text);
        EXPECT_EQ(actionsToString(parsed), written);
        // What is written must read back as the same actions, or saving a book would change it.
        EXPECT_EQ(parseActions(source, actionsToString(parsed)), parsed) << text;
    }

    open(picture("lamp", R"x(left="300" top="400" actions="tap:(playFX,[],[a]);ping:(playFX,[],[b]);ping:(stopFX)")x"));
    const auto lamp = item("lamp");
    // Taps the lamp and then sends it "ping", so 'a' stands for the touch action and 'b' for the
    // other event. Both are looked at in one string.
    const auto ring = [&] {
        tapItem("lamp");
        lamp->dispatchEvent({"ping"});
        step();
        return heard();
    };
    EXPECT_TRUE(actions().pTouchActionsEnabled);
    EXPECT_EQ(ring(), "ab");
    // Switches off the actions set off by touch alone; "ping" still gets through.
    actions().disableTouchActions();
    EXPECT_FALSE(actions().pTouchActionsEnabled);
    EXPECT_EQ(ring(), "b");
    actions().enableTouchActions();
    actions().enableTouchActions();
    EXPECT_EQ(ring(), "ab") << "a second enabling attaches nothing more";

    // The short form comes back with the lamp as its target, so the stored action is the filled-in
    // one and not the text from the XML.
    EXPECT_EQ(actionsToString(actions().getItemActions(*lamp)),
              "tap:(playFX,[],[a]);ping:(playFX,[],[b]);ping:(stopFX,[lamp])");
    const std::vector<Action> pings = actions().getItemActionsByEvent(*lamp, "ping");
    ASSERT_EQ(pings.size(), 2u);
    // Takes away the one action that equals the one given. The other "ping" action stays, so two
    // remain: the tap and "stopFX".
    actions().removeAction(*lamp, pings.front());
    EXPECT_EQ(ring(), "a");
    EXPECT_EQ(actions().getItemActions(*lamp).size(), 2u);
}

TEST_F(BookScenes, InEditingModeSequencesReportTheirTasksAndTheEditButtonLeadsToTheEditor) {
    // Boots again with the flag set, as the fixture's app was started without it. The scene below
    // is opened in editing mode as well.
    boot([](Edition& edition) { edition.flags.editingMode = true; });
    loadBook(picture("go", R"x(left="300" top="400" actions="tap:(playSequence,[],[s])")x"),
             R"x(<sequences><sequence id="s"><task actions="t:(playFX,[],[a])"/><task actions="pause"/>
                                             <task time="100" actions="t:(playFX,[],[b])"/></sequence>
                            <sequence id="q"><task actions="t:(stopFX,[])"/></sequence></sequences>)x");
    gBookManager->gotoScene("one", true);
    awaitScene(scenename::kBookScene);
    auto ids = actions().getSequencesId();
    // The ids come in no promised order, so they are sorted before they are compared.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"q", "s"}));

    std::vector<std::string> steps;
    // Each report becomes a short text of the sequence's id, the task's number and its actions.
    // The numbers start at 1.
    actions().nextSequenceTask.connect(scene(), [&](const SequenceStep& reached) {
        steps.push_back(reached.sequence.text("id") + std::to_string(reached.index) + reached.task.text("actions"));
    });
    for (int play = 0; play < 2; ++play) {
        tapItem("go");
        wait(1s);
    }
    EXPECT_EQ(heard(), "ab");
    // The pause is reported twice, when the first play reaches it and when the second play takes
    // up from it.
    EXPECT_EQ(steps, (std::vector<std::string>{"s1t:(playFX,[],[a])", "s2pause", "s2pause", "s3t:(playFX,[],[b])"}));

    const auto images = findAll<Image>(scene().view());
    // The button has no id, so it is found by its picture. The assertion stops the test before an
    // iterator past the end is used.
    const auto edit = std::ranges::find(images, "resource/editor/editbutton.png",
                                        [](const Ref<Image>& image) { return image->fileName(); });
    ASSERT_NE(edit, images.end());
    tap(**edit);
    wait(1s);
    // The tap ends on the loading scene, and the editor's scene is the name that it reports.
    EXPECT_EQ(scenes().sceneName(), scenename::kLoading);
    expectBrokenFiles({"core.booksystem.scenes.editorscene"});
}

TEST_F(BookScenes, TheBookManagerTellsOfItsBookStepsThroughItsScenesAndSavesIt) {
    // The text ends inside the id attribute, so whatever is appended first completes the id and
    // closes the quote.
    const std::string scene = R"(<scene type="bookscene" id=")";
    addResource("books/test/scenes.xml", R"(<book id="test"><author>Ana Roca</author>
        <title><translation lang="en">Morning</translation><translation lang="es">Mañana</translation></title>
        <description><translation lang="en">Waking up</translation></description>
        <scenes>)" + scene + R"(one" browse="1"/>)" +
                                             scene + R"(two"/>)" + scene + R"(three"/></scenes></book>)");
    BookManager& book = *gBookManager;
    book.loadBook("test");
    EXPECT_EQ(book.getAuthor(), "Ana Roca");
    // The title exists in English and Spanish, and the English one is given. An element that the
    // book does not have, such as the collection, gives nullopt instead of an empty string.
    EXPECT_EQ(book.getTitle(), "Morning");
    EXPECT_EQ(book.getDescription(), "Waking up");
    EXPECT_EQ(book.getCollection(), std::nullopt);
    EXPECT_EQ(book.getScenesId(), (std::vector<std::string>{"one", "two", "three"}));
    // Loading a book opens none of its scenes. The first step forward below therefore leads to the
    // first scene, not to the second.
    EXPECT_FALSE(book.getCurrentScene());

    gSoundManager->preload("music", {"resource/common/sound/tap.mp3"});
    using Step = bool (BookManager::*)();
    // Each step, whether it finds no scene to go to, and the scene that is current after it.
    const std::vector<std::tuple<Step, bool, std::string>> steps{
        {&BookManager::gotoNextScene, false, "one"},  {&BookManager::gotoPreviousScene, true, "one"},
        {&BookManager::gotoNextScene, false, "two"},  {&BookManager::gotoNextScene, false, "three"},
        {&BookManager::gotoNextScene, true, "three"}, {&BookManager::gotoPreviousScene, false, "two"},
    };
    // Each step continues from the scene that the last one reached. Stepping past either end
    // returns true and leaves the scene as it is.
    for (const auto& [go, atTheEnd, current] : steps) {
        // Started again for every step and looped, so that a silent channel afterwards can only be
        // the step's doing.
        gSoundManager->playMusic("music", kForever);
        EXPECT_EQ((book.*go)(), atTheEnd) << "to " << current;
        wait(1s);
        EXPECT_EQ(book.getCurrentSceneName(), current);
        EXPECT_EQ(book.pSceneId + " " + book.pSceneType, current + " bookscene");
        EXPECT_EQ(book.isCurrentSceneBrowsable(), current == "one");
        EXPECT_EQ(audio().isPlaying(SoundManager::kMusicChannel), atTheEnd || go == &BookManager::gotoPreviousScene)
            << "going on stops the music, going back keeps it";
    }
    EXPECT_EQ(scenes().sceneName(), scenename::kBookScene);

    const std::string folder = sandbox.path("documents/books/test/");
    EXPECT_TRUE(book.saveBookToFile());
    // The first save finds no earlier file to keep, which it says, and still succeeds. The second
    // finds one and puts it aside, so two files are there.
    EXPECT_TRUE(wasPrinted("Impossible to make backup \t"));
    EXPECT_TRUE(book.saveBookToFile());
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    // Sorting puts "backup" before "scenes", which the indexes below rely on.
    std::ranges::sort(files);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex{R"(backup_\d{8}_\d\dh\d\dm\d\ds\.xml)"})) << files[0];
    EXPECT_EQ(files[1], "scenes.xml");
    // Loads the saved copy from the documents folder, to show that author and scenes survive the
    // round trip.
    book.loadFromFile("scenes.xml", "books/test/", Directory::Documents);
    EXPECT_EQ(book.getAuthor(), "Ana Roca");
    EXPECT_EQ(book.getScenesId().size(), 3u);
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
    // Checked straight after opening: "walk" has two frames at two a second, so it lasts one
    // second and is followed by "rest" after the wait below.
    EXPECT_EQ(item("sprite").as<AnimationItem>()->pMainSprite->sequence(), "walk");
    // The emitter's own onLoad action stopped it as the scene opened, so the particles counted
    // after the tap come from "startEmitter".
    EXPECT_EQ(item("sparks").as<EmitterItem>()->pEmitter->particleCount(), 0u);
    bar->update(3, 5);
    wait(2s);
    // Three of five is 0.6. The bar moves there in its own steps, hence the tolerance.
    EXPECT_NEAR(bar->level(), 0.6, 0.021);
    EXPECT_EQ(item("sprite").as<AnimationItem>()->pMainSprite->sequence(), "rest");

    tapItem("go");
    wait(2s);
    // The tap sets "ok" to run once and then queues "wrong" behind it. The order of the two
    // actions matters, since the queued animation waits for the one that is set.
    EXPECT_EQ(item("fox")->pDisplayGroup.as<SpineObject>()->getCurrentAnimation(), "wrong");
    EXPECT_GT(item("sparks").as<EmitterItem>()->pEmitter->particleCount(), 0u);
    bar->update(1, 5);
    wait(2s);
    // The tap's "update" has filled the bar, so the lower value of 1 out of 5 no longer moves it.
    EXPECT_EQ(bar->level(), 1) << "a full bar never drains";
}

TEST_F(BookScenes, ACaptionReadsItselfAndFoldsWhenTheReadingEnds) {
    open(R"(<item type="foldabletext" id="caption" iscommonresource="1" left="1000" top="400">
              <foldedicon width="99" height="99">pausedicon.png</foldedicon><unfoldedicon width="99" height="99">playingicon.png</unfoldedicon>
              <paragraph color="#000000"><translation lang="en">One{linebreak}Two</translation></paragraph>
              <speech custompath="resource/">g_2.mp3</speech></item>)");
    const auto caption = item("caption").as<FoldableText>()->pFoldableGroup;
    // The caption reads itself on opening, so it is left alone until it has folded for the first
    // time.
    ASSERT_TRUE(stepUntil([&] { return !caption->isVisible; }));
    // The last image of the group is the icon that unfolds the caption and starts the reading
    // again.
    tap(*findAll<Image>(group("caption")).back());
    wait(400ms);
    EXPECT_EQ(caption->xScale, 1);
    // The placeholder for a line break becomes a real one.
    EXPECT_EQ(findAll<Text>(*caption).front()->text(), "One\nTwo");
    // Once by itself and once by the tap. The speech file is looked for in the folder of the
    // language.
    EXPECT_EQ(timesPlayed("en/g_2.mp3"), 2);
    EXPECT_TRUE(stepUntil([&] { return !caption->isVisible; }));
}

TEST_F(BookScenes, ASpeechButtonSpeaksItsFilesInTurnUntilItIsCutOff) {
    open("");
    const auto button =
        newSpeechButton(stage(), {"resource/common/pausedicon.png"}, {"resource/common/playingicon.png"},
                        "resource/speech/", {"g_2.mp3", "g_3.mp3", "g_4.mp3"});
    tap(*button);
    // Waits until the second of three files has started, so the button is cut off with one still
    // to come.
    ASSERT_TRUE(stepUntil([&] { return timesPlayed("g_3.mp3") == 1; }));
    EXPECT_TRUE(button->pPlaying->isVisible);
    gSoundManager->stopVoiceOff();
    // Time enough for the third file to start if the chain went on. Stopping the voice has to end
    // the whole turn and bring back the picture of the idle button.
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
    // The limit of 3 counts bytes, and each of these letters takes two in UTF-8. A second letter
    // would make four, so the field stops after the first.
    EXPECT_EQ(name->getText(), "Ж") << "no character is cut in half";
    pressKey(KeyEvent::kBackspace);
    // The letter has been deleted and a lone space typed. On leaving the field that counts as
    // empty, and the default text comes back.
    type(" ");
    tapItem("age");
    EXPECT_EQ(name->getText(), "Who?");
    type("12a");
    pressKey(KeyEvent::kEnter);
    // A numeric field drops the letter and keeps the digits.
    EXPECT_EQ(age->getText(), "12");
}

TEST_F(BookScenes, DamagedBookAndLayoutFilesLeaveAnEmptyScreen) {
    const std::vector<std::string> damaged{"books/dawn/scenes.xml", "resource/activities/day/activities.xml",
                                           "resource/mainmenu/mainmenu.xml"};
    // The text breaks off with both elements still open, so none of the three files can be parsed.
    for (const std::string& name : damaged) addResource(name, "<layer><item>");
    fadeToBoard("dawn");
    wait(2s);
    tapItem("clock");
    wait(2s);
    // A file that cannot be read as XML is treated like one that is not there. The book then has
    // no scenes, so the game tapped on the board is not found either.
    EXPECT_TRUE(wasPrinted("[Book Manager] - Error: Book file doesn't exist: scenes.xml"));
    EXPECT_TRUE(wasPrinted("[Book Manager] - Error: Scene not found: clock"));

    fadeToBoard("day");
    wait(1s);
    // The board of "day" is damaged too, and the back key must still lead out of it to the main
    // menu, whose own layout is the third damaged file.
    pressKey(KeyEvent::kBack);
    awaitScene(scenename::kMainMenu);
    EXPECT_TRUE(wasPrinted("Error: Login XML file doesn't exist"));
    expectBrokenFiles(damaged);
}

}  // namespace
}  // namespace lumka
