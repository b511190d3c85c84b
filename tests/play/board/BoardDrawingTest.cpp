/*
 * Stages level 3 as a nine by nine sample board mixing many kinds of piece and ground, opens it
 * with the real renderer, takes a screenshot once it has settled, and requires fewer than 50 draw
 * calls.
 */
#include "engine/backends/desktop/GlRenderer.h"
#include "play/board/GridLayer.h"
#include "play/level/GameplayLayer.h"
#include "support/HarnessTest.h"
#include "support/LevelSetup.h"

namespace {

using BoardDrawing = HarnessTest;

TEST_F(BoardDrawing, AStillBoardFullOfElementsTakesFewDrawCalls) {
    options.realRenderer = true;
    startWithoutScreens(*this);
    stageLevel(3, sampleLevel({".,c,.,V,.,c,.,V,.", "b,B,*,e,^,>,o,r,.", "j,p,j,p,U,j,p,U,j",
                               "T2,T2,T2,.,W1111,.,#g,#,.", "@,l,-,w,u3,P,#,#,t6", ".,.,.,.,.,.,.,.,.",
                               "L,y3,L,y0,y0n21,#,L,#,y5", ".,.,.,.,.,.,.,.,.", "m,.,m,.,_,.,m,.,m"}));
    openLevelAndSettle(*this, 3);
    screenshot();
    EXPECT_LT(glRenderer().drawCallCount(), 50);
}

}  // namespace
