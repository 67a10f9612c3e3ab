<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Panel</name>
    <message>
        <source>値を入力すると点Oが移動します</source>
        <translation>Typing a value moves point O</translation>
    </message>
    <message>
        <source>値を入力すると点Aが移動します</source>
        <translation>Typing a value moves point A</translation>
    </message>
    <message>
        <source>値を入力すると点Bが移動します</source>
        <translation>Typing a value moves point B</translation>
    </message>
    <message>
        <source>クリックすると色を選べます</source>
        <translation>Click to choose the colour</translation>
    </message>
    <message>
        <source>Vantor パネル</source>
        <translation>Vantor panel</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>座標O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>座標A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>座標B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>距離OA</source>
        <translation>OA</translation>
    </message>
    <message>
        <source>距離OB</source>
        <translation>OB</translation>
    </message>
    <message>
        <source>距離AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>線の色の見本</source>
        <translation>Line colour swatch</translation>
    </message>
    <message>
        <source>十字の色</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>十字の色の見本</source>
        <translation>Cross colour swatch</translation>
    </message>
    <message>
        <source>水平垂直時の色</source>
        <translation>Level/plumb</translation>
    </message>
    <message>
        <source>水平垂直時の色の見本</source>
        <translation>Level and plumb colour swatch</translation>
    </message>
    <message>
        <source>360-角度</source>
        <translation>360-angle</translation>
    </message>
    <message>
        <source>角度（度）</source>
        <translation>Angle (degrees)</translation>
    </message>
    <message>
        <source>座標O x</source>
        <translation>O x</translation>
    </message>
    <message>
        <source>座標A x</source>
        <translation>A x</translation>
    </message>
    <message>
        <source>座標B x</source>
        <translation>B x</translation>
    </message>
    <message>
        <source>座標O y</source>
        <translation>O y</translation>
    </message>
    <message>
        <source>座標A y</source>
        <translation>A y</translation>
    </message>
    <message>
        <source>座標B y</source>
        <translation>B y</translation>
    </message>
    <message>
        <source>距離OA（ピクセル）</source>
        <translation>Distance OA</translation>
    </message>
    <message>
        <source>距離OB（ピクセル）</source>
        <translation>Distance OB</translation>
    </message>
    <message>
        <source>距離AB（ピクセル）</source>
        <translation>Distance AB</translation>
    </message>
    <message>
        <source>常に最前面</source>
        <translation>On top</translation>
    </message>
    <message>
        <source>AB線を表示</source>
        <translation>Line AB</translation>
    </message>
    <message>
        <source>角度（整数、度）</source>
        <translation>Angle (whole degrees)</translation>
    </message>
    <message>
        <source>距離OA（整数、ピクセル）</source>
        <translation>Distance OA (whole)</translation>
    </message>
    <message>
        <source>距離OB（整数、ピクセル）</source>
        <translation>Distance OB (whole)</translation>
    </message>
    <message>
        <source>距離AB（整数、ピクセル）</source>
        <translation>Distance AB (whole)</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプを表示します</source>
        <translation>Shows the help</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>確認の後、プログラムを終了します</source>
        <translation>Ends the program after asking</translation>
    </message>
    <message>
        <source>折りたたみ</source>
        <translation>Fold</translation>
    </message>
    <message>
        <source>パネル下半分の表示を切り替えます</source>
        <translation>Shows or hides the panel's lower half</translation>
    </message>
    <message>
        <source>360-角度（整数、度）</source>
        <translation>360-angle (whole degrees)</translation>
    </message>
    <message>
        <source>360-角度（度）</source>
        <translation>360-angle (degrees)</translation>
    </message>
    <message>
        <source>内心座標、内接円の表示</source>
        <translation>Incentre, incircle</translation>
    </message>
    <message>
        <source>内心座標x</source>
        <translation>Incentre x</translation>
    </message>
    <message>
        <source>内心座標y</source>
        <translation>Incentre y</translation>
    </message>
    <message>
        <source>重心座標の表示</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>重心座標x</source>
        <translation>Centroid x</translation>
    </message>
    <message>
        <source>重心座標y</source>
        <translation>Centroid y</translation>
    </message>
    <message>
        <source>外心座標、外接円の表示</source>
        <translation>Circumcentre, circle</translation>
    </message>
    <message>
        <source>外心座標x</source>
        <translation>Circumcentre x</translation>
    </message>
    <message>
        <source>外心座標y</source>
        <translation>Circumcentre y</translation>
    </message>
    <message>
        <source>垂心座標の表示</source>
        <translation>Orthocentre</translation>
    </message>
    <message>
        <source>垂心座標x</source>
        <translation>Orthocentre x</translation>
    </message>
    <message>
        <source>垂心座標y</source>
        <translation>Orthocentre y</translation>
    </message>
    <message>
        <source>傍心座標、傍接円の表示</source>
        <translation>Excentres, excircles</translation>
    </message>
    <message>
        <source>傍心座標x</source>
        <translation>Excentre x</translation>
    </message>
    <message>
        <source>傍心座標y</source>
        <translation>Excentre y</translation>
    </message>
    <message>
        <source>傍心座標Ax</source>
        <translation>Excentre Ax</translation>
    </message>
    <message>
        <source>傍心座標Ay</source>
        <translation>Excentre Ay</translation>
    </message>
    <message>
        <source>傍心座標Bx</source>
        <translation>Excentre Bx</translation>
    </message>
    <message>
        <source>傍心座標By</source>
        <translation>Excentre By</translation>
    </message>
    <message>
        <source>傍心座標Cx</source>
        <translation>Excentre Cx</translation>
    </message>
    <message>
        <source>傍心座標Cy</source>
        <translation>Excentre Cy</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>単位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>ピクセル</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>ミリメートル</source>
        <translation>Millimetres</translation>
    </message>
    <message>
        <source>インチ</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>既知の長さで校正…</source>
        <translation>Calibrate from a known length…</translation>
    </message>
    <message>
        <source>ルーペ</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>読み取り値をコピー</source>
        <translation>Copy readouts</translation>
    </message>
    <message>
        <source>モニターが実際の大きさを報告しないため使えません。「既知の長さで校正」を使ってください</source>
        <translation>Unavailable: the monitor reports no usable physical size. Use “Calibrate from a known length” instead</translation>
    </message>
    <message>
        <source>点Oと点Aが重なっているため校正できません</source>
        <translation>O and A coincide, so OA has no length to calibrate from</translation>
    </message>
    <message>
        <source>X サーバーが画面の読み取りを拒否したため使えません</source>
        <translation>Unavailable: the X server refuses to let the screen be read</translation>
    </message>
    <message>
        <source>Wayland のセッションでは画面を読み取れないため使えません</source>
        <translation>Unavailable: a Wayland session does not let the screen be read</translation>
    </message>
    <message>
        <source>この環境では画面を読み取れないため使えません</source>
        <translation>Unavailable: the screen cannot be read here</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>既知の長さで校正</source>
        <translation>Calibrate from a known length</translation>
    </message>
    <message>
        <source>OAの実際の長さ（OAは %1 ピクセル）</source>
        <translation>The real length of OA (OA is %1 pixels)</translation>
    </message>
    <message>
        <source>長さ:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>単位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>0より大きい数を入力してください</source>
        <translation>Enter a number above 0</translation>
    </message>
    <message>
        <source>単位名は空白を含まない1～8文字にしてください</source>
        <translation>The unit's name is 1 to 8 characters without blanks</translation>
    </message>
</context>
<context>
    <name>DistanceUnitView</name>
    <message>
        <source>単位: %1</source>
        <translation>unit: %1</translation>
    </message>
</context>
<context>
    <name>HelpMessage</name>
    <message>
        <source>使い方</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>座標、距離の単位はピクセル。</source>
        <translation>Coordinates and distances are in pixels.</translation>
    </message>
    <message>
        <source>「＋マーク」移動ポイントは O、A、B の3点</source>
        <translation>The “+” markers you move are the 3 points O, A and B</translation>
    </message>
    <message>
        <source>「＋マーク」をドラッグ移動</source>
        <translation>Drag a “+” marker to move it</translation>
    </message>
    <message>
        <source>一度「＋マーク」をクリックしてから</source>
        <translation>Click a “+” marker once, then</translation>
    </message>
    <message>
        <source>キーボードの矢印キーで移動</source>
        <translation>move it with the arrow keys</translation>
    </message>
    <message>
        <source>Shiftキー押しながらで3点同時移動</source>
        <translation>Hold Shift to move all 3 points</translation>
    </message>
    <message>
        <source>ポイントA、Bにおいて</source>
        <translation>For points A and B,</translation>
    </message>
    <message>
        <source>Ctrltキー押しながらでポイントOと2点同時移動</source>
        <translation>hold Ctrl to move the point together with O</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>不正な浮動小数点数演算命令</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>0 による浮動小数点数除算</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>ゼロによる除算</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source> 型から </source>
        <translation> to </translation>
    </message>
    <message>
        <source> 型へのバリアント型変換でのオーバーフローエラー</source>
        <translation> variant conversion overflowed</translation>
    </message>
    <message>
        <source>' は浮動小数点数ではありません</source>
        <translation>' is not a valid floating-point value</translation>
    </message>
    <message>
        <source>アサートの? (</source>
        <translation>Assertion failed (unit, line: </translation>
    </message>
    <message>
        <source> 行)</source>
        <translation>)</translation>
    </message>
</context>
</TS>
