// Where the Java side enters the game. Each native only converts its arguments and hands them to a plain function,
// which a headless run calls instead. None takes a lock: they must be called on the engine's thread.

#include "engine/java/JniText.h"
#include "model/GameManager.h"
#include "model/Settings.h"
#include "model/data/Scrambling.h"
#include "platform/PurchaseManager.h"
#include "platform/SDKHelper.h"
#include "platform/UnityAdsWrapper.h"
#include "platform/social/GameCenterHelper.h"

using engine::fromJava;
using engine::toJava;

extern "C" {

// The store.

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_reportPurchase(JNIEnv* env, jclass, jstring productId) {
    // An id that no product table holds is ignored. A known one is written down and flushed first,
    // then credited a second later from the running scene. A report of a purchase that is credited
    // but still on the list only consumes it and crosses it off.
    PurchaseManager::getInstance()->provideContentForIdentifier(fromJava(env, productId));
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_reportPurchaseFailure(JNIEnv*, jclass) {
    // The busy shroud that requestBuyProduct put up stays until the failure popup calls
    // purchaseEnded.
    PurchaseManager::getInstance()->purchaseFailed();
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_reportPrice(JNIEnv* env, jclass, jstring productId,
                                                                           jstring price) {
    // The price is stored and flushed at once, but listeners hear of it a second later, and only
    // if a scene is running. A newer price for the same product within that second replaces the
    // waiting call, so they hear just the last one.
    PurchaseManager::getInstance()->updatedProductPriceReceived(fromJava(env, productId), fromJava(env, price));
}

JNIEXPORT jint JNICALL Java_com_quillfen_zazirivur_AppActivity_getStaticPrice(JNIEnv* env, jclass, jstring productId) {
    // Looks only among the gem packs and extra moves, in cents: 499 for pack08, but 0 for the
    // membership, the starter pack or an unknown id. If this is the first use of the manager it
    // also creates it, which sends Java a request for prices.
    return PurchaseManager::getInstance()->getStaticPrice(fromJava(env, productId));
}

JNIEXPORT jstring JNICALL Java_com_quillfen_zazirivur_AppActivity_getDisplayName(JNIEnv* env, jclass,
                                                                                 jstring productId) {
    // Searches the same two tables as getStaticPrice, so the membership and the starter pack give
    // an empty text.
    return toJava(env, PurchaseManager::getInstance()->getDisplayName(fromJava(env, productId)));
}

JNIEXPORT jboolean JNICALL Java_com_quillfen_zazirivur_AppActivity_getProductConsumable(JNIEnv*, jclass) {
    // The answer does not depend on the product, so the membership counts as consumable too. That
    // agrees with finishDelivery, which consumes whatever was credited.
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_logLocalStats(JNIEnv* env, jclass, jstring productId) {
    // Logs the sale as validated, apart from the purchase that is logged on delivery. The
    // membership goes out as "VIP" with amount 0 and price 15 instead of its table values, and an
    // unknown id logs nothing.
    PurchaseManager::getInstance()->logLocalStats(fromJava(env, productId));
}

// The social network and the game services.

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_getFacebookIdCallback(JNIEnv* env, jclass, jstring id,
                                                                                     jstring name) {
    GameManager::getInstance()->setFacebookUser(fromJava(env, id), fromJava(env, name));
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_addFacebookFriendFromJava(JNIEnv* env, jclass,
                                                                                         jstring id, jstring name,
                                                                                         jstring picturePath) {
    SDKHelper::returnFriend(fromJava(env, id), fromJava(env, name), fromJava(env, picturePath));
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_returnProfilePicture(JNIEnv* env, jclass, jstring path,
                                                                                    jint queryId) {
    // queryId goes through unchanged; only the path needs converting from a Java string.
    SDKHelper::returnProfilePicture(fromJava(env, path), queryId);
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_returnPendingRequest(JNIEnv* env, jclass,
                                                                                    jstring requestId, jstring data,
                                                                                    jstring extra, jstring senderId,
                                                                                    jstring senderName,
                                                                                    jstring picturePath, jint queryId) {
    // The braces fill one request by position: id, data, extra, sender's id, sender's name,
    // picture path. All six are texts, so two swapped arguments would still compile.
    SDKHelper::returnPendingRequest({fromJava(env, requestId), fromJava(env, data), fromJava(env, extra),
                                     fromJava(env, senderId), fromJava(env, senderName), fromJava(env, picturePath)},
                                    queryId);
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_onLoginGooglePlay(JNIEnv*, jclass) {
    GameCenterHelper::onLogin();
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_onLogoutGooglePlay(JNIEnv*, jclass) {
    GameCenterHelper::onLogout();
}

// The application.

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_applicationOpenedWithNotification(JNIEnv* env, jclass,
                                                                                                 jstring source) {
    GameManager::getInstance()->applicationOpenedWithNotification(fromJava(env, source));
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_callGameManagerFromJava(JNIEnv* env, jclass,
                                                                                       jstring link) {
    GameManager::getInstance()->deepLinkTo(fromJava(env, link));
}

JNIEXPORT jint JNICALL Java_com_quillfen_zazirivur_AppActivity_getPlayerCurrentLevel(JNIEnv*, jclass) {
    // What Java calls the current level is the game's latest level.
    return GameManager::getInstance()->getLatestLevel();
}

JNIEXPORT jstring JNICALL Java_com_quillfen_zazirivur_AppActivity_getABTestGroupFromJava(JNIEnv* env, jclass) {
    return toJava(env, GameManager::getInstance()->getABTestGroupStr());
}

JNIEXPORT jboolean JNICALL Java_com_quillfen_zazirivur_AppActivity_getIfItIsReleaseVersion(JNIEnv*, jclass) {
    // A fixed answer: Java is told that this is a release whatever the build.
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_AppActivity_logRateDialogReview(JNIEnv*, jclass) {
    SDKHelper::logRateDialogReview();
}

JNIEXPORT void JNICALL Java_com_quillfen_zazirivur_UnityAdsWrapper_onVideoWatched(JNIEnv* env, jclass,
                                                                                  jstring placement) {
    UnityAdsWrapper::onVideoWatched(fromJava(env, placement));
}

// The desktop host's settings, which it gives before the engine stands.

JNIEXPORT jboolean JNICALL Java_com_quillfen_zazirivur_GameSettings_setAll(JNIEnv* env, jclass, jstring assignments) {
    // This runs before the engine stands, so it must not reach for anything that needs the engine.
    // PurchaseManager, for one, posts to the director as soon as it is created.
    return settings().setAll(fromJava(env, assignments));
}

JNIEXPORT jstring JNICALL Java_com_quillfen_zazirivur_GameSettings_scramble(JNIEnv* env, jclass, jstring text,
                                                                            jboolean asValue) {
    const std::string plain = fromJava(env, text);
    // The key is read from the settings at each call, so a changed key counts from the next call
    // on.
    const std::string& key = settings().scramblerKey;
    // asValue picks the overload that takes a further number, here 0; otherwise the form with only
    // text and key is used. Java must ask for the form in which the text will be read back.
    return toJava(env, asValue ? scrambling::scramble(plain, key, 0) : scrambling::scramble(plain, key));
}

}  // extern "C"
