/*
 * Registers the game classes in the table it is given, each under the string that a book's scene
 * carries in its gamemodule attribute. The part before the dot matches the folder of the class's
 * header, while the part after it is often unlike the class name. The strings belong to the data:
 * a class can be renamed freely, but a changed string no longer matches the books that use it. The
 * same strings appear in the output of --list-games.
 */
#include "app/modules.h"
#include "core/booksystem/sceneitems/games/arcade/airhockey.h"
#include "core/booksystem/sceneitems/games/arcade/basketball.h"
#include "core/booksystem/sceneitems/games/arcade/cannonshooter.h"
#include "core/booksystem/sceneitems/games/arcade/catchfallingobjects.h"
#include "core/booksystem/sceneitems/games/arcade/fishing.h"
#include "core/booksystem/sceneitems/games/arcade/moles.h"
#include "core/booksystem/sceneitems/games/arcade/runner.h"
#include "core/booksystem/sceneitems/games/boardgames/checkers.h"
#include "core/booksystem/sceneitems/games/boardgames/matchthree.h"
#include "core/booksystem/sceneitems/games/boardgames/tictactoe.h"
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"
#include "core/booksystem/sceneitems/games/direction/mazewithexample.h"
#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"
#include "core/booksystem/sceneitems/games/direction/penalties.h"
#include "core/booksystem/sceneitems/games/direction/shortestpath.h"
#include "core/booksystem/sceneitems/games/language/animalscale.h"
#include "core/booksystem/sceneitems/games/language/chooseimage.h"
#include "core/booksystem/sceneitems/games/language/traceshapes.h"
#include "core/booksystem/sceneitems/games/maths/additionanditemscount.h"
#include "core/booksystem/sceneitems/games/maths/countitemsanddragnumber.h"
#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"
#include "core/booksystem/sceneitems/games/maths/numberedpasses.h"
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"
#include "core/booksystem/sceneitems/games/memory/hideandseek.h"
#include "core/booksystem/sceneitems/games/memory/memorizepath.h"
#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"
#include "core/booksystem/sceneitems/games/memory/notesequence.h"
#include "core/booksystem/sceneitems/games/memory/pairs.h"
#include "core/booksystem/sceneitems/games/memory/rememberedpasses.h"
#include "core/booksystem/sceneitems/games/memory/shoplist.h"
#include "core/booksystem/sceneitems/games/music/drumkit.h"
#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"
#include "core/booksystem/sceneitems/games/music/piano.h"
#include "core/booksystem/sceneitems/games/music/sortbyvolume.h"
#include "core/booksystem/sceneitems/games/music/soundpairs.h"
#include "core/booksystem/sceneitems/games/nature/photosafari.h"
#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"
#include "core/booksystem/sceneitems/games/perception/findit.h"
#include "core/booksystem/sceneitems/games/perception/intruder.h"
#include "core/booksystem/sceneitems/games/sortandclassify/classify.h"
#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"
#include "core/booksystem/sceneitems/games/time/clock.h"

namespace lumka {

void defineGames(ItemModules& modules) {
    // By the `gamemodule` that a book's scene names.
    modules.defineGame<AirHockeyGame>("arcade.airhockey");
    // Key and class name differ here: a scene asks for arcade.angrybirds and gets
    // CannonShooterGame.
    modules.defineGame<CannonShooterGame>("arcade.angrybirds");
    modules.defineGame<CatchFallingObjects>("arcade.catchfallingobjects");
    modules.defineGame<FishingGame>("arcade.fishing");
    modules.defineGame<MolesGame>("arcade.moles");
    // The key has the word simple in it and the class has not, so a search for one will not find
    // the other.
    modules.defineGame<BasketballGame>("arcade.simplebasket");
    // Another key that only this line connects to its class, RunnerGame.
    modules.defineGame<RunnerGame>("arcade.simplemario");
    // The books know this game by a key that shares no word with MatchThreeGame.
    modules.defineGame<MatchThreeGame>("boardgames.bejeweled");
    modules.defineGame<CheckersGame>("boardgames.checkers");
    modules.defineGame<TicTacToeGame>("boardgames.tictactoe");
    modules.defineGame<MazeWithArrows>("direction.mazewitharrows");
    modules.defineGame<MazeWithExample>("direction.mazewithexample");
    modules.defineGame<MazeWithGravity>("direction.mazewithgravity");
    modules.defineGame<PenaltiesGame>("direction.penalties");
    modules.defineGame<ShortestPathGame>("direction.shortestpath");
    modules.defineGame<ChooseImageGame>("language.chooseimage");
    // The one class in this table whose name ends in Tool; it is registered in the same way as the
    // games.
    modules.defineGame<AnimalScaleTool>("language.scalefactor");
    modules.defineGame<TraceShapesGame>("language.traceshapes");
    modules.defineGame<AdditionAndItemsCount>("maths.additionanditemscount");
    modules.defineGame<CountItemsAndDragNumber>("maths.countitemsanddragnumber");
    modules.defineGame<FromListToOneContainer>("maths.fromlisttoonecontainer");
    // The ending sportsequence occurs twice in this table. Under maths it leads to
    // NumberedPassesGame, under memory to RememberedPassesGame, so the prefix decides and must not
    // be dropped.
    modules.defineGame<NumberedPassesGame>("maths.sportsequence");
    modules.defineGame<TapFlyingOperation>("maths.tapflyingoperation");
    modules.defineGame<HideAndSeekGame>("memory.hideandseek");
    modules.defineGame<MemorizePathGame>("memory.memorizepath");
    modules.defineGame<MemorizePositionsGame>("memory.memorizepositions");
    // Here memory is both the prefix and the ending. The key music.memory further down has the
    // same ending but leads to SoundPairsGame.
    modules.defineGame<PairsGame>("memory.memory");
    modules.defineGame<ShopListGame>("memory.shoplist");
    // NoteSequenceGame is listed under memory, although it deals in notes, because the prefix
    // follows the folder of its header.
    modules.defineGame<NoteSequenceGame>("memory.simon");
    // The counterpart of maths.sportsequence, with a class of its own.
    modules.defineGame<RememberedPassesGame>("memory.sportsequence");
    modules.defineGame<ListenAndRecognize>("music.listenandrecognize");
    // Not the same game as memory.memory, which makes a PairsGame.
    modules.defineGame<SoundPairsGame>("music.memory");
    // The key says pianola and the class says Piano; a scene must use the key's spelling.
    modules.defineGame<PianoGame>("music.pianola");
    // To find the code behind a scene that names music.recordinstrument, look for DrumKitGame.
    modules.defineGame<DrumKitGame>("music.recordinstrument");
    modules.defineGame<SortByVolumeGame>("music.sortbyvolume");
    modules.defineGame<PhotoSafariGame>("nature.photosafari");
    modules.defineGame<TapBodyPartGame>("nature.tapbodypart");
    modules.defineGame<FindItGame>("perception.findit");
    modules.defineGame<IntruderGame>("perception.intruder");
    modules.defineGame<ClassifyGame>("sortandclassify.classify");
    modules.defineGame<TidyUpGame>("sortandclassify.tidyup");
    modules.defineGame<ClockGame>("time.clock");
}

}  // namespace lumka
