/*
 * Registers the plain scene items, those that are not games, under the names that data files use
 * for them. App passes the same table to defineGames straight afterwards, so both kinds end up in
 * one ItemModules.
 */
#include "app/modules.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/button.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/foldabletext.h"
#include "core/booksystem/sceneitems/group.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/booksystem/sceneitems/textfielditem.h"

namespace lumka {

void defineItems(ItemModules& modules) {
    modules.defineItem<AnimationItem>("animation");
    modules.defineItem<ButtonItem>("button");
    // A class and a key of its own, not a variant of the button entry above.
    modules.defineItem<ElasticButtonItem>("elasticbutton");
    modules.defineItem<EmitterItem>("emitter");
    modules.defineItem<FoldableText>("foldabletext");
    modules.defineItem<GroupItem>("group");
    modules.defineItem<ImageItem>("image");
    modules.defineItem<ProgressBar>("progressbar");
    modules.defineItem<SimpleText>("simpletext");
    modules.defineItem<SpeechButtonItem>("speechbutton");
    modules.defineItem<SpineObjectItem>("spineobject");
    // This key keeps the ending item, whereas ImageItem, for one, is registered as plain image.
    modules.defineItem<TextFieldItem>("textfielditem");
}

}  // namespace lumka
