<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Cycle</name>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="14"/>
        <source>cannot be read</source>
        <translation>読めません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="15"/>
        <source>no phase</source>
        <translation>行程がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="16"/>
        <source>the row ends early</source>
        <translation>行が途中で終わっています</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="17"/>
        <source>a cell beyond inlet_temp_degC</source>
        <translation>inlet_temp_degC より右にセルがあります</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="18"/>
        <source>no duration</source>
        <translation>時間がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="19"/>
        <source>a duration of 0 or less</source>
        <translation>時間が 0 以下です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="20"/>
        <source>an unknown direction</source>
        <translation>不明な向きです</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="21"/>
        <source>no flow on a flow row</source>
        <translation>通水の行に流量がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="22"/>
        <source>a flow of 0 or less</source>
        <translation>流量が 0 以下です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="23"/>
        <source>a flow or temperature on an idle row</source>
        <translation>idle の行に流量か温度があります</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="24"/>
        <source>no inlet temperature</source>
        <translation>入力温度がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="26"/>
        <source>an inlet temperature outside 0 … 100 °C</source>
        <translation>入力温度が 0 … 100 °C の外です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="36"/>
        <source>one row per phase: duration_h,direction,flow_m3_per_h,inlet_temp_degC</source>
        <translation>行程ごとに 1 行: duration_h,direction,flow_m3_per_h,inlet_temp_degC</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="38"/>
        <source>four cells duration_h,direction,flow_m3_per_h,inlet_temp_degC (idle: the last two empty)</source>
        <translation>4 つのセル duration_h,direction,flow_m3_per_h,inlet_temp_degC (idle は後の 2 つを空に)</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="40"/>
        <source>nothing after the fourth cell</source>
        <translation>4 つ目のセルの後には何も置かないこと</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="42"/>
        <location filename="../wording/cycle_fault_wording.cpp" line="111"/>
        <source>a number of hours above 0</source>
        <translation>0 より大きい時間 (h)</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="113"/>
        <source>a height from 0 to %1 m, the water&apos;s depth</source>
        <translation>0 から水深 %1 m までの高さ</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="116"/>
        <source>a height one node spacing or more away from the other port</source>
        <translation>もう一方の口から 1 格子間隔以上離れた高さ</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="43"/>
        <source>charge, discharge or idle</source>
        <translation>charge、discharge または idle</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="45"/>
        <source>a flow in m³/h above 0</source>
        <translation>0 より大きい流量 (m³/h)</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="46"/>
        <source>an empty cell on an idle row</source>
        <translation>idle の行では空のセル</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="48"/>
        <location filename="../wording/cycle_fault_wording.cpp" line="95"/>
        <source>a temperature from 0 to 100 °C</source>
        <translation>0 ～ 100 °C の温度</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="57"/>
        <source>line %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="58"/>
        <source>line %1, cell %2</source>
        <translation>%1 行 %2 番目のセル</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="61"/>
        <source>line %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="62"/>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: 「%2」</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="63"/>
        <source>%1: %2; accepted: %3</source>
        <translation>%1: %2。使えるのは %3</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="77"/>
        <source>%1; accepted: %2</source>
        <translation>%1。使えるのは %2</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="85"/>
        <source>a height outside the water</source>
        <translation>水中にない高さです</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="86"/>
        <source>a height from 0 to the water depth, %1 m</source>
        <translation>0 から水深 %1 m までの高さ</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="89"/>
        <source>the readings do not span the tank</source>
        <translation>測定値が槽の底から水面までに届いていません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="90"/>
        <source>readings at or below %1 m and at or above %2 m</source>
        <translation>%1 m 以下と %2 m 以上の高さの測定値</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="94"/>
        <source>a temperature outside 0 … 100 °C</source>
        <translation>0 … 100 °C の外の温度です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="105"/>
        <source>pipe:DIAMETER or slot:HEIGHTxWIDTH, in m above 0</source>
        <translation>pipe:直径 または slot:高さx幅 (m、0 より大きい値)</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="107"/>
        <source>a U-value of 0 W/m²K or more</source>
        <translation>0 W/m²K 以上の熱通過率</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="108"/>
        <source>a temperature from -50 to 100 °C</source>
        <translation>-50 ～ 100 °C の温度</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="109"/>
        <source>1 day or more</source>
        <translation>1 日以上</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="110"/>
        <source>a change in K above 0</source>
        <translation>0 K より大きい変化</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="113"/>
        <source>%1 %2: accepted: %3</source>
        <translation>%1 %2: 使えるのは %3</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="119"/>
        <source>a cycle needs 4 tank divisions or more</source>
        <translation>運転サイクルには槽分割数 4 以上が必要です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="121"/>
        <source>the case&apos;s initial and inlet temperatures are the same: no scale to charge on</source>
        <translation>槽内初期温度と入力温度が同じです: 蓄熱の尺度がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="123"/>
        <source>the case has no flow rate, tank volume or water depth above 0</source>
        <translation>流量・槽容量・槽水深のいずれかが 0 以下です</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="124"/>
        <source>the case has no time divisions</source>
        <translation>時間分割数がありません</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="131"/>
        <source>%1 (day %2, phase %3, step %4; nothing written)</source>
        <translation>%1 (%2 日目、行程 %3、ステップ %4。何も書き出していません)</translation>
    </message>
    <message>
        <location filename="../wording/cycle_fault_wording.cpp" line="140"/>
        <source>day %1, phase %2: the mixing layer would span one node spacing in step %3, where it has no mean; more tank divisions or a faster flow start it deeper (nothing written)</source>
        <translation>%1 日目、行程 %2: 混合層がステップ %3 で格子間隔 1 つ分になり、その平均がとれません。槽分割数を増やすか流量を上げると、混合層が深く始まります (何も書き出していません)</translation>
    </message>
    <message>
        <location filename="../wording/phase_words.cpp" line="8"/>
        <source>charge</source>
        <translation>蓄熱</translation>
    </message>
    <message>
        <location filename="../wording/phase_words.cpp" line="9"/>
        <source>discharge</source>
        <translation>放熱</translation>
    </message>
    <message>
        <location filename="../wording/phase_words.cpp" line="10"/>
        <source>standing</source>
        <translation>静置</translation>
    </message>
    <message>
        <location filename="../wording/phase_words.cpp" line="17"/>
        <source>day %1, phase %2: %3</source>
        <translation>%1 日目 フェーズ %2: %3</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="44"/>
        <source>Fine</source>
        <translation>良好</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="45"/>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="46"/>
        <source>Will fail</source>
        <translation>失敗します</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="28"/>
        <source>stable and resolved</source>
        <translation>安定で解像十分</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="29"/>
        <source>oscillations likely near steep fronts</source>
        <translation>急な温度境界付近で振動のおそれ</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="30"/>
        <source>weakly unstable: small ripples</source>
        <translation>弱い不安定: 小さな波打ち</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="31"/>
        <source>nothing beyond the mixing layer</source>
        <translation>混合層の外に計算する部分がない</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="32"/>
        <source>unreliable: the profile oscillates</source>
        <translation>信頼できない: 分布が振動する</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="33"/>
        <source>unstable: short waves swamp the profile</source>
        <translation>不安定: 短い波が分布を覆い隠す</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="34"/>
        <source>unstable: the run overflows</source>
        <translation>不安定: 計算があふれる</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="35"/>
        <source>an input makes the run fault</source>
        <translation>入力のため計算が止まる</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="36"/>
        <source>the run is refused</source>
        <translation>計算は受け付けられない</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="62"/>
        <source>short waves do not grow and the grid resolves the fronts (%1)</source>
        <translation>短い波は増大せず、格子は温度境界を解像しています (%1)</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="64"/>
        <source>the time step is far too long for the grid (%1): short waves grow %2 over the run until the terms overflow</source>
        <translation>格子に対して時間刻みが長すぎます (%1): 短い波が計算中に %2 に増大し、項があふれます</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="67"/>
        <source>the time step is too long for the grid (%1): short waves grow %2 over the run and swamp the profile</source>
        <translation>格子に対して時間刻みが長すぎます (%1): 短い波が計算中に %2 に増大し、分布を覆い隠します</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="70"/>
        <source>the time step is too long for the grid (%1): short waves grow %2 over the run, the profile oscillates and may leave 0…1</source>
        <translation>格子に対して時間刻みが長すぎます (%1): 短い波が計算中に %2 に増大し、分布が振動して 0…1 を外れることがあります</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="73"/>
        <source>the scheme is weakly unstable (%1): short waves grow %2 over the run, small ripples may show</source>
        <translation>差分スキームが弱く不安定です (%1): 短い波が計算中に %2 に増大し、小さな波打ちが出ることがあります</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="76"/>
        <source>the grid is too coarse for the flow (cell Péclet number %1 &gt; %2): θ will overshoot near steep fronts and swing from node to node at the outlet</source>
        <translation>流れに対して格子が粗すぎます (セルペクレ数 %1 &gt; %2): 急な温度境界付近で θ が行き過ぎ、出口で節点ごとに振れます</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="79"/>
        <source>the mixing layer fills the tank from the first step: only its temperature is computed and the outlet node keeps the initial temperature</source>
        <translation>混合層が最初のステップから槽全体を占めます: その温度だけが計算され、出口節点は初期温度のままです</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="15"/>
        <source>%1 %2 or more</source>
        <translation>%1 を %2 以上に</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="20"/>
        <source>%1 %2 or more makes the scheme stable</source>
        <translation>%1 を %2 以上に</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="24"/>
        <source>%1; with it, though, the mixing layer spans exactly one spacing in step %2 and the run faults there</source>
        <translation>%1 (ただし、そのときはステップ %2 で混合層がちょうど格子1間隔になり、そこで計算が止まります)</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="31"/>
        <source>%1 %2 or more brings Pe to %3 or below</source>
        <translation>%1 を %2 以上に (Pe が %3 以下になります)</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="36"/>
        <source>%1, with %2 %3 or more to keep it stable</source>
        <translation>%1、あわせて安定のため %2 を %3 以上に</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="48"/>
        <source>%1 %2 or fewer</source>
        <translation>%1 を %2 以下に</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="53"/>
        <source>no %1 makes the scheme stable on this grid; fewer %2 or a smaller %3 may</source>
        <translation>この格子ではどの %1 でも安定しません。%2 を減らすか %3 を小さくすると安定することがあります</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="57"/>
        <source>even %1 %2 leave Pe at %3: the %1-division limit cannot resolve these fronts (a larger %4 or a smaller %5 lowers Pe)</source>
        <translation>%2 を %1 にしても Pe は %3 です: 上限の %1 分割ではこの温度境界を解像できません (%4 を大きくするか %5 を小さくすると Pe が下がります)</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="61"/>
        <source>%1 %2 avoids it</source>
        <translation>%1 を %2 にすると避けられます</translation>
    </message>
    <message>
        <location filename="../wording/remedy_wording.cpp" line="63"/>
        <source>%1 below 0.4 × %2 lets the layer jump over one spacing</source>
        <translation>%1 を 0.4 × %2 未満にすると混合層が格子1間隔を飛び越えます</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="93"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="106"/>
        <source>Courant number Co %1, diffusion number d %2, cell Péclet number Pe %3 (limit %4)
</source>
        <translation>クーラン数 Co %1、拡散数 d %2、セルペクレ数 Pe %3 (限度 %4)
</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="109"/>
        <source>largest amplification |g| %1 a step; the fastest wave grows %2 over the %3 updating steps
</source>
        <translation>1ステップの最大増幅率 |g| %1; 最も速く増える波は更新 %3 ステップで %2
</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="114"/>
        <source>Remedy: %1.</source>
        <translation>対策: %1。</translation>
    </message>
    <message>
        <location filename="../wording/diagnosis_wording.cpp" line="122"/>
        <location filename="../wording/diagnosis_wording.cpp" line="124"/>
        <source>After the run: %1</source>
        <translation>計算後: %1</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="14"/>
        <source>%1 (pipe diameter)</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="15"/>
        <source>%1 (weir height)</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="28"/>
        <source>%1 above %2: the run is refused</source>
        <translation>%1 が %2 を超えています: 計算は受け付けられません</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="32"/>
        <source>%1 below 0: the run is refused</source>
        <translation>%1 が 0 未満です: 計算は受け付けられません</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="34"/>
        <source>%1 is 0: the node heights divide by it</source>
        <translation>%1 が 0 です: 節点の高さがこの値で割られます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="36"/>
        <location filename="../wording/input_fault_wording.cpp" line="38"/>
        <source>%1 is 0: the inlet velocity divides by it</source>
        <translation>%1 が 0 です: 流入速度がこの値で割られます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="41"/>
        <source>%1 is 0: no water enters, Ar_in divides by the zero velocity</source>
        <translation>%1 が 0 です: 水が流入せず、Ar_in がゼロの速度で割られます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="45"/>
        <source>Ar_in lies beyond the single-precision range: check %1, %2 and the temperatures</source>
        <translation>Ar_in が単精度の範囲を超えています: %1、%2 と温度を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="47"/>
        <source>Ar_in lies beyond the single-precision range: check %1, %2, %3 and the temperatures</source>
        <translation>Ar_in が単精度の範囲を超えています: %1、%2、%3 と温度を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="50"/>
        <source>K lies beyond the single-precision range: check %1, %2 and %3</source>
        <translation>K が単精度の範囲を超えています: %1、%2、%3 を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="53"/>
        <source>DepthRatio lies beyond the single-precision range: check %1</source>
        <translation>DepthRatio が単精度の範囲を超えています: %1 を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="56"/>
        <source>%1 equals %2: θ has no scale (LimitTheta divides by their difference)</source>
        <translation>%1 が %2 と等しくなっています: θ の尺度がありません (LimitTheta が両者の差で割られます)</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="59"/>
        <source>LimitTheta lies beyond the single-precision range: check %1</source>
        <translation>LimitTheta が単精度の範囲を超えています: %1 を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="62"/>
        <source>%1 is 0: the time step divides by it</source>
        <translation>%1 が 0 です: 時間刻みがこの値で割られます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="64"/>
        <source>dz lies beyond the single-precision range: check %1 and %2</source>
        <translation>格子間隔 dz が単精度の範囲を超えています: %1 と %2 を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="67"/>
        <source>%1 is negative: the run takes no time step and shows no profile</source>
        <translation>%1 が負です: 時間ステップが進まず、分布は示されません</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="70"/>
        <source>Ar_in is not a finite number: check the inputs</source>
        <translation>Ar_in が有限の数ではありません: 入力を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="72"/>
        <source>Ar_in is 0 (inlet and tank water of the same density): the mixing layer has no finite depth and the run ends in its first step</source>
        <translation>Ar_in が 0 です (流入水と槽内の水の密度が同じ): 混合層の深さが有限にならず、計算は最初のステップで止まります</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="74"/>
        <source>Ar_in is negative: the mixing layer has no depth and the run ends in its first step</source>
        <translation>Ar_in が負です: 混合層の深さがなく、計算は最初のステップで止まります</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="76"/>
        <source>%1 is 0: the mixing layer divides by the depth ratio in the first step</source>
        <translation>%1 が 0 です: 最初のステップで混合層の計算が深さ比で割られます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="79"/>
        <source>K is negative (a negative %1, %2 or %3): diffusion would run backwards</source>
        <translation>K が負です (%1、%2 または %3 が負): 拡散が逆向きに進みます</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="82"/>
        <source>the depth ratio is negative (a negative %1 or %2)</source>
        <translation>深さ比が負です (%1 または %2 が負)</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="85"/>
        <source>K or the depth ratio is not a finite number: check the inputs</source>
        <translation>K または深さ比が有限の数ではありません: 入力を確かめてください</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="87"/>
        <source>the mixing layer&apos;s depth lies beyond the single-precision range (Ar_in %1, depth ratio %2): the run ends in its first step</source>
        <translation>混合層の深さが単精度の範囲を超えています (Ar_in %1、深さ比 %2): 計算は最初のステップで止まります</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="90"/>
        <source>the mixing layer spans exactly one grid spacing in step %1: its mean covers no node and the run ends there with an invalid operation</source>
        <translation>ステップ %1 で混合層がちょうど格子1間隔になります: その平均がどの節点も含まず、計算はそこで無効な演算により止まります</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="16"/>
        <source>θ reached %1 at node %2 at t* = %3: the profile left the physical range</source>
        <translation>節点 %2 で t* = %3 に θ が %1 に達しました: 分布が物理的な範囲を外れています</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="18"/>
        <source>θ fell to %1 at node %2 at t* = %3: the profile left the physical range</source>
        <translation>節点 %2 で t* = %3 に θ が %1 まで下がりました: 分布が物理的な範囲を外れています</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="27"/>
        <source>the run stored no profile to judge</source>
        <translation>判定できる分布が保存されていません</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="31"/>
        <source>%1; the outlet also oscillates from node to node</source>
        <translation>%1。出口も節点ごとに振動しています</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="33"/>
        <source>the outlet oscillates from node to node: nodes %1 to %2 swing by %3 or more at t* = %4</source>
        <translation>出口が節点ごとに振動しています: t* = %4 に節点 %1 から %2 が %3 以上振れます</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="38"/>
        <source>θ stayed within 0…1 and the outlet is smooth</source>
        <translation>θ は 0…1 に収まり、出口はなめらかです</translation>
    </message>
    <message>
        <location filename="../wording/judgement_wording.cpp" line="43"/>
        <source>θ from %1 (node %2, t* = %3) to %4 (node %5, t* = %6) over %7 stored profiles</source>
        <translation>保存された分布 %7 個で θ は %1 (節点 %2、t* = %3) から %4 (節点 %5、t* = %6)</translation>
    </message>
    <message>
        <location filename="../wording/input_fault_wording.cpp" line="74"/>
        <source>Ar_in rounds to 0: the inlet velocity from %1 and %2 is so large that buoyancy no longer counts, and the run ends in its first step</source>
        <translation>Ar_in が 0 に丸められます: %1 と %2 による流入速度が大きすぎて浮力が効かず、最初のステップで計算が止まります</translation>
    </message>
</context>
<context>
    <name>Engineering</name>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="14"/>
        <source>%1 kWh stored, limit not reached</source>
        <translation>蓄熱 %1 kWh・限界未達</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="15"/>
        <source>%1 kWh in, %2 h</source>
        <translation>%1 kWh・%2 h</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="22"/>
        <source>Limit not reached; stored %1 kWh at t*=1.0</source>
        <translation>送水限界温度に達せず。t*=1.0 で蓄熱 %1 kWh</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="23"/>
        <source>Until the limit: %1 kWh in, %2 h; stored %3 kWh then, %4 kWh at t*=1.0</source>
        <translation>送水限界まで: 投入 %1 kWh、%2 時間。そのときの蓄熱 %3 kWh、t*=1.0 で %4 kWh</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="29"/>
        <source>A full charge is %1 kWh; the inflow fills the tank in %2 h (t*=1.0). Heat in kWh with ρ = %3 kg/m³, water at %4 °C (the mean of the initial and inlet temperatures, by the density formula of the inlet figures), and c = %5 J/(kg·K).</source>
        <translation>満蓄熱量は %1 kWh、流入水が槽を満たすのは %2 時間 (t*=1.0)。kWh は ρ = %3 kg/m³ (水温 %4 °C、槽内初期温度と入力温度の平均、入口諸量と同じ密度式による) と c = %5 J/(kg·K) による。</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="36"/>
        <source>Outlet temperature</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="38"/>
        <source>outlet temperature [°C]</source>
        <translation>出口温度 [°C]</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="40"/>
        <source>supply limit</source>
        <translation>送水限界</translation>
    </message>
    <message>
        <location filename="../app/outlet_dock.cpp" line="26"/>
        <source>Save as CSV…</source>
        <translation>CSVで保存…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="153"/>
        <source>Save ou&amp;tlet temperature as CSV…</source>
        <translation>出口温度をCSVで保存(&amp;T)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="213"/>
        <source>O&amp;utlet Temperature</source>
        <translation>出口温度(&amp;U)</translation>
    </message>
    <message>
        <location filename="../app/window_engineering.cpp" line="48"/>
        <source>Outlet temperature of run %1 saved: %2</source>
        <translation>実行 %1 の出口温度を保存しました: %2</translation>
    </message>
    <message>
        <location filename="../app/window_engineering.cpp" line="58"/>
        <source>Save outlet temperature as CSV</source>
        <translation>出口温度をCSVで保存</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="37"/>
        <source>time since charging began [h]</source>
        <translation>蓄熱開始からの時間 [h]</translation>
    </message>
    <message>
        <location filename="../wording/engineering_wording.cpp" line="39"/>
        <source>outlet</source>
        <translation>出口</translation>
    </message>
</context>
<context>
    <name>Fit</name>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="26"/>
        <source>%1: cannot be read</source>
        <translation>%1: 読めません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="28"/>
        <source>no header row; the first line names the columns: time_h, then each sensor&apos;s height in m</source>
        <translation>見出し行がありません。最初の行に列名を書きます: time_h、続いて各センサーの高さ (m)</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="30"/>
        <source>&quot;%1&quot; where the header row begins with time_h</source>
        <translation>見出し行の先頭は time_h のはずですが「%1」です</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="32"/>
        <source>&quot;%1&quot; is no height: a sensor&apos;s column is headed by its height above the tank bottom in m</source>
        <translation>「%1」は高さではありません: センサーの列の見出しは槽底からの高さ (m) です</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="34"/>
        <source>no sensor column after time_h</source>
        <translation>time_h の後にセンサーの列がありません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="36"/>
        <source>a second column headed &quot;%1&quot;; outlet, inlet and flow_m3_per_h head one column each at most</source>
        <translation>「%1」という見出しの列が二つあります。outlet、inlet、flow_m3_per_h の列はそれぞれ一つまでです</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="36"/>
        <source>&quot;%1&quot; beyond the last sensor column of the header row</source>
        <translation>見出し行の最後のセンサー列より右に「%1」があります</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="38"/>
        <source>no time: each row begins with the hours since charging began</source>
        <translation>時刻がありません: 各行は蓄熱開始からの時間 (h) で始まります</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="39"/>
        <source>&quot;%1&quot; is no time in hours</source>
        <translation>「%1」は時間 (h) ではありません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="41"/>
        <source>time %1 h lies before charging began</source>
        <translation>時刻 %1 h は蓄熱開始より前です</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="42"/>
        <source>&quot;%1&quot; is no temperature in °C</source>
        <translation>「%1」は温度 (℃) ではありません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="43"/>
        <source>no temperature reading after the header row</source>
        <translation>見出し行の後に温度の測定値がありません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="45"/>
        <source>no reading lies within the run (t* ≤ 1) and the water of this case</source>
        <translation>このケースの計算時間 (t* ≤ 1) 内で水中にある測定値がありません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="57"/>
        <source>%1 cannot be read</source>
        <translation>%1 を読めません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="58"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読めません (%2)</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="61"/>
        <source>%1: %2 %3 cannot be run; 1 to %4 can</source>
        <translation>%1: %2 が %3 では計算できません。1 から %4 までです</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="64"/>
        <source>%1: %2 %3 takes no time step</source>
        <translation>%1: %2 が %3 では時間ステップが進みません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="67"/>
        <source>%1 equals %2: the charge changes no temperature, and no diffusivity shows</source>
        <translation>%1 が %2 と等しくなっています: 蓄熱で温度が変わらず、温度伝導率は現れません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="70"/>
        <source>the measurements hold %1 reading(s) after t = 0 within the run; a fit needs 2 at least to tell one diffusivity from another</source>
        <translation>計測値には計算範囲内で t = 0 より後の読み取りが %1 個しかありません。温度伝導率を見分けるには 2 個以上必要です</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="70"/>
        <source>no reading after t = 0 has gone %1 % of the way from %2 to %3: the measurements show no charge, and no diffusivity shows</source>
        <translation>t = 0 より後のどの読み取りも %2 から %3 までの %1 % に達していません: 計測値に蓄熱が現れず、温度伝導率は現れません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="70"/>
        <source>the misfit is least at the high end of the range searched (%1 m²/h): the measurements do not pin the diffusivity between %2 and %1 m²/h</source>
        <translation>ずれは探索範囲の上端 (%1 m²/h) で最小です: 計測値からは %2 から %1 m²/h の間で温度伝導率が定まりません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="70"/>
        <source>the misfit is least at the low end of the range searched (%1 m²/h): the measurements do not pin the diffusivity between %1 and %2 m²/h</source>
        <translation>ずれは探索範囲の下端 (%1 m²/h) で最小です: 計測値からは %1 から %2 m²/h の間で温度伝導率が定まりません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="80"/>
        <source>no diffusivity between %1 and %2 m²/h runs stably on this grid (%3 %4, %5 %6)</source>
        <translation>%1 から %2 m²/h のどの温度伝導率もこの格子 (%3 %4、%5 %6) では安定に計算できません</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="78"/>
        <source>no diffusivity between %1 and %2 m²/h runs stably on this grid (%3 %4, %5 %6); %7</source>
        <translation>%1 から %2 m²/h のどの温度伝導率もこの格子 (%3 %4、%5 %6) では安定に計算できません。%7</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="86"/>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="87"/>
        <source>line %1, column %2: %3</source>
        <translation>%1 行目 %2 列目: %3</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="96"/>
        <source>%1 reading(s) after the run&apos;s end (t* &gt; 1, %2 h), from line %3 on, are left out</source>
        <translation>計算終了 (t* &gt; 1、%2 h) より後の測定値 %1 個 (%3 行目から) を除きます</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="101"/>
        <source>sensor %1 (column %2): below the tank bottom; its readings are left out</source>
        <translation>センサー %1 (%2 列目): 槽底より下にあるため、その測定値を除きます</translation>
    </message>
    <message>
        <location filename="../wording/fit_fault_wording.cpp" line="103"/>
        <source>sensor %1 (column %2): above the water, %3 m deep; its readings are left out</source>
        <translation>センサー %1 (%2 列目): 水深 %3 m の水面より上にあるため、その測定値を除きます</translation>
    </message>
    <message>
        <location filename="../wording/fit_report_wording.cpp" line="46"/>
        <source>(open: the searched range ends here)</source>
        <translation>(開いた端: 探索範囲がここで終わります)</translation>
    </message>
    <message>
        <location filename="../wording/fit_report_wording.cpp" line="84"/>
        <source>not fitted: %1</source>
        <translation>合わせられません: %1</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <location filename="../wording/grid_wording.cpp" line="16"/>
        <source>The edits already hold the recommended grid, %1 × %2</source>
        <translation>入力欄はすでに推奨の格子 %1 × %2 です</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="17"/>
        <source>Recommended grid typed: %1 %2 → %3, %4 %5 → %6</source>
        <translation>推奨の格子にしました: %1 %2 → %3、%4 %5 → %6</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="31"/>
        <source>No grid mends these inputs: %1</source>
        <translation>この入力はどの格子でも直りません: %1</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="34"/>
        <source>No grid to recommend: even %1 %2 leave Pe at %3, above %4</source>
        <translation>推奨できる格子はありません: %1 %2 でも Pe は %3 で、%4 を超えます</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="39"/>
        <source>No grid to recommend: no %1 make a grid that resolves the fronts stable</source>
        <translation>推奨できる格子はありません: 温度境界を解像する格子を安定にする%1がありません</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="50"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../wording/grid_wording.cpp" line="51"/>
        <source>Check %1.</source>
        <translation>%1 を確認してください。</translation>
    </message>
    <message>
        <location filename="../app/outlet_dock.cpp" line="26"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="170"/>
        <source>Use recommended &amp;grid</source>
        <translation>推奨の格子にする(&amp;G)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="116"/>
        <source>Each case on its recommended grid</source>
        <translation>各ケースを推奨の格子で計算</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="119"/>
        <source>Runs every case on the grid the diagnostics recommend for it, whatever grid is typed; the table&apos;s last column says which grid each case ran on.</source>
        <translation>入力された格子にかかわらず、各ケースを診断が推奨する格子で計算します。表の最後の列に、各ケースがどちらの格子で計算されたかが出ます。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="47"/>
        <source>On the recommended grid</source>
        <translation>推奨の格子で</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="49"/>
        <source>Fits on a grid the diagnostics recommend (it resolves the typed diffusivity and stays stable above it) instead of the case&apos;s own; ts.dat&apos;s grid stays as it is.</source>
        <translation>ケースの格子の代わりに、診断が推奨する格子 (入力の温度伝導率を解像し、それより大きくても安定) で合わせます。ts.dat の格子は変わりません。</translation>
    </message>
</context>
<context>
    <name>InputHelp</name>
    <message>
        <location filename="../wording/input_help.cpp" line="16"/>
        <source>How the water enters: through a pipe (0) or over a slot/weir (1).</source>
        <translation>流入の方式: 円管 (0) またはスロット・せき (1)。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="17"/>
        <source>0 pipe, 1 slot/weir</source>
        <translation>0 円管、1 スロット・せき</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="18"/>
        <source>Number of layers the water column is divided into.</source>
        <translation>水柱を分割する層の数。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="19"/>
        <source>a whole number from 1 to 1000; more resolves steeper fronts</source>
        <translation>1 から 1000 の整数。多いほど急な温度境界を解像します</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="20"/>
        <source>Number of time steps of one full charge (t* from 0 to 1).</source>
        <translation>1回の蓄熱 (t* が 0 から 1) の時間ステップ数。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="21"/>
        <source>a whole number, 1 or more; enough for the grid (the status bar&apos;s verdict names the least)</source>
        <translation>1 以上の整数。格子に見合う数が必要です (ステータスバーの判定が最小値を示します)</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="22"/>
        <source>Temperature of the water in the tank before charging begins.</source>
        <translation>蓄熱を始める前の槽内の水温。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="23"/>
        <source>°C, liquid water (0 to 100), different from the inlet temperature</source>
        <translation>℃、水の範囲 (0 から 100)、入力温度と異なる値</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="24"/>
        <source>Temperature of the water entering through the inlet.</source>
        <translation>流入口から入る水の温度。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="25"/>
        <source>°C, liquid water (0 to 100), different from the initial temperature</source>
        <translation>℃、水の範囲 (0 から 100)、槽内初期温度と異なる値</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="26"/>
        <source>Outlet temperature at which the supply stops being usable (the limit curve).</source>
        <translation>送水に使えなくなる出口温度 (限界曲線)。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="27"/>
        <source>°C, between the initial and the inlet temperature</source>
        <translation>℃、槽内初期温度と入力温度の間</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="28"/>
        <source>Water flow through the tank while charging.</source>
        <translation>蓄熱中に槽を通る水の流量。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="29"/>
        <source>m³/h, above 0</source>
        <translation>m³/h、0 より大きい値</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="30"/>
        <source>Volume of water in the tank.</source>
        <translation>槽内の水の容量。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="30"/>
        <source>m³, above 0</source>
        <translation>m³、0 より大きい値</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="31"/>
        <source>Depth of the water column from the bottom to the surface.</source>
        <translation>槽底から水面までの水深。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="32"/>
        <location filename="../wording/input_help.cpp" line="34"/>
        <location filename="../wording/input_help.cpp" line="36"/>
        <source>m, above 0</source>
        <translation>m、0 より大きい値</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="33"/>
        <source>Diameter of the inlet pipe, or the height of the slot/weir opening.</source>
        <translation>流入円管の直径、またはスロット・せき開口の高さ。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="35"/>
        <source>Width of the slot/weir opening (slot/weir inlet only).</source>
        <translation>スロット・せき開口の幅 (スロット・せき入力のみ)。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="37"/>
        <source>Effective thermal diffusivity of the tank&apos;s water.</source>
        <translation>槽内の水の実効温度伝導率。</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="38"/>
        <source>m²/h, 0.0005 for still water, more in a real tank (up to about 0.01)</source>
        <translation>m²/h、静水で 0.0005、実際の槽ではより大きい (0.01 程度まで)</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="54"/>
        <source>the pipe or the slot/weir item</source>
        <translation>円管またはスロット・せきの項目</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="55"/>
        <source>a whole number such as 1000</source>
        <translation>1000 のような整数</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="58"/>
        <source>a decimal number with &apos;.&apos; such as 2.5</source>
        <translation>2.5 のような小数 (小数点は「.」)</translation>
    </message>
    <message>
        <location filename="../wording/input_help.cpp" line="71"/>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <location filename="../app/manual.cpp" line="25"/>
        <source>Label in the form</source>
        <translation>画面の項目名</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="25"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="25"/>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="25"/>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="25"/>
        <source>Usable values</source>
        <translation>使える値</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="39"/>
        <source>Archimedes number of the inlet: buoyancy against the inflow&apos;s momentum. Small: the inlet jet mixes the water near it; large: the water enters gently in layers.</source>
        <translation>流入アルキメデス数: 流入の運動量に対する浮力の比。小さいと流入噴流が近くの水を混合し、大きいと水は静かに層をなして入ります。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="40"/>
        <source>Dimensionless diffusivity: the diffusivity against the flow through the tank. The larger it is, the more the thermocline spreads.</source>
        <translation>無次元拡散係数: 槽を通る流れに対する温度伝導率の比。大きいほど温度境界層が広がります。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="41"/>
        <source>Dimensionless temperature: 0 at the initial temperature, 1 at the inlet temperature.</source>
        <translation>無次元温度: 槽内初期温度で 0、入力温度で 1。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="42"/>
        <source>Dimensionless time: the volume that has flowed in over the tank&apos;s volume; t* = 1 is one full charge.</source>
        <translation>無次元時間: 流入した水量と槽容量の比。t* = 1 で1回分の蓄熱です。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="43"/>
        <source>Heat brought in (stored plus discharged) until the outlet first passes the supply limit, as a fraction of a full charge; the limit curve is labelled with it as its t*.</source>
        <translation>出口温度が初めて送水限界を越えるまでに持ち込まれた熱量 (蓄熱量と流出量の和)、満蓄熱に対する比。限界曲線にはこの値が t* として付きます。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="44"/>
        <source>Heat stored in the tank (mean θ) at the moment the outlet first passes the supply limit, as a fraction of a full charge.</source>
        <translation>出口温度が初めて送水限界を越えた時点の槽内蓄熱量 (θ の平均)、満蓄熱に対する比。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="45"/>
        <source>Heat stored in the tank (mean θ) at the end of the run (t* = 1), as a fraction of a full charge.</source>
        <translation>計算終了時 (t* = 1) の槽内蓄熱量 (θ の平均)、満蓄熱に対する比。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="46"/>
        <source>Curves</source>
        <translation>曲線</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="46"/>
        <source>The chart draws θ against height at t* = 0.2, 0.4, 0.6, 0.8 and 1.0.</source>
        <translation>図は t* = 0.2, 0.4, 0.6, 0.8, 1.0 における高さ方向の θ を描きます。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="47"/>
        <source>Limit curve</source>
        <translation>限界曲線</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="47"/>
        <source>The profile at the moment the outlet first passes the supply limit temperature; Qs and Eta1 belong to that moment.</source>
        <translation>出口温度が初めて送水限界温度を越えた時点の分布。Qs と Eta1 はこの時点の値です。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="75"/>
        <source>Thermocline: how to use it</source>
        <translation>サーモクラインの使い方</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="76"/>
        <source>Type the tank&apos;s inputs into the edits on the right, choose the inlet and press 実行. The chart shows the temperature profile as the tank is charged; the memo above shows the figures.</source>
        <translation>右側の入力欄に槽の値を入力し、流入方式を選んで「実行」を押します。図に蓄熱中の温度分布が描かれ、上のメモに数値が表示されます。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="78"/>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="80"/>
        <source>The file ts.dat</source>
        <translation>ファイル ts.dat</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="81"/>
        <source>The working folder&apos;s ts.dat holds the same twelve numbers, separated by spaces, in this order (the window reads it at start-up and each run writes it back):</source>
        <translation>作業フォルダの ts.dat には同じ12個の数値が空白で区切られてこの順に入っています (起動時に読み込まれ、計算のたびに書き戻されます):</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="84"/>
        <source>Figures and curves</source>
        <translation>数値と曲線</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="86"/>
        <source>Can this run be trusted?</source>
        <translation>この計算は信頼できるか</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="87"/>
        <source>Fine (green): the scheme is stable and the grid resolves the fronts.</source>
        <translation>良好 (緑): 差分スキームは安定で、格子は温度境界を解像しています。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="88"/>
        <source>Caution (amber): ripples or oscillations may show; the remedy in the tooltip names the divisions that avoid them.</source>
        <translation>注意 (黄): 波打ちや振動が出ることがあります。ツールチップの対策がそれを避ける分割数を示します。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="89"/>
        <source>Will fail (red): the run will end in an error or its profile will be swamped; change the input or the divisions the remedy names.</source>
        <translation>失敗します (赤): 計算がエラーで止まるか、分布が覆い隠されます。対策が示す入力または分割数を変えてください。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="90"/>
        <source>The status bar&apos;s verdict is worked out as you type; after a run it judges the profiles the run stored. It only tells: any input still runs.</source>
        <translation>ステータスバーの判定は入力に合わせて更新され、計算後は保存された分布を判定します。知らせるだけで、どの入力でも計算できます。</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="97"/>
        <source>Manual</source>
        <translation>使い方</translation>
    </message>
    <message>
        <location filename="../app/manual.cpp" line="112"/>
        <source>Figures of the run: Ar_in (inlet&apos;s Archimedes number), K (dimensionless diffusivity), Qs (heat brought in until the supply limit), Eta1 and Eta2 (heat stored at the limit and at t* = 1); see Help → Manual.</source>
        <translation>計算の数値: Ar_in (流入アルキメデス数)、K (無次元拡散係数)、Qs (送水限界までに持ち込まれた熱量)、Eta1 と Eta2 (限界時と t* = 1 の蓄熱量)。ヘルプ → 使い方 を参照。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../plots/fit_plot.cpp" line="29"/>
        <source>Measured (points) and modelled (lines) at D = %1 m²/h, RMSE %2 °C</source>
        <translation>実測 (点) と計算 (線)、D = %1 m²/h、RMSE %2 ℃</translation>
    </message>
    <message>
        <location filename="../plots/fit_plot.cpp" line="33"/>
        <source>time since charging began [h]</source>
        <translation>蓄熱開始からの時間 [h]</translation>
    </message>
    <message>
        <location filename="../plots/sensor_chart.cpp" line="140"/>
        <source>modelled − measured [K]</source>
        <translation>計算値 − 実測値 [K]</translation>
    </message>
    <message>
        <location filename="../plots/measured_comparison_plot.cpp" line="25"/>
        <source>Error of the model per sensor</source>
        <translation>センサーごとのモデルの誤差</translation>
    </message>
    <message>
        <location filename="../plots/fit_plot.cpp" line="35"/>
        <source>temperature [°C]</source>
        <translation>温度 [℃]</translation>
    </message>
    <message>
        <location filename="../plots/fit_plot.cpp" line="49"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="130"/>
        <source>fraction of a full charge [-]</source>
        <translation>満蓄熱に対する比 [-]</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="144"/>
        <source>all cases</source>
        <translation>全ケース</translation>
    </message>
</context>
<context>
    <name>TComparisonChart</name>
    <message>
        <location filename="../plots/comparison_chart.cpp" line="31"/>
        <source>Temperature [°C]</source>
        <translation>温度 [℃]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_chart.cpp" line="33"/>
        <source>Height [m]</source>
        <translation>高さ [m]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_chart.cpp" line="1"/>
        <source>limit</source>
        <translation>送水限界</translation>
    </message>
</context>
<context>
    <name>TCycleDialog</name>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="65"/>
        <source>Operating cycle</source>
        <translation>運転サイクル</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="90"/>
        <source>Phases of one day</source>
        <translation>1 日のフェーズ</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="104"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="105"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="106"/>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="107"/>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="108"/>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="115"/>
        <source>Open a schedule</source>
        <translation>スケジュールを開く</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="115"/>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="147"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="149"/>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="176"/>
        <source>What `thermocline cycle` prints for the same cycle: per phase and per day the heat in, out, usable and lost, the heat stored and the heat balance&apos;s residual</source>
        <translation>同じサイクルで `thermocline cycle` が出力する行: フェーズごと、日ごとの流入熱量、流出熱量、利用可能熱量、熱損失、蓄熱量と熱収支の残差</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="190"/>
        <source>Save schedule…</source>
        <translation>スケジュールを保存…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="190"/>
        <source>Save profile CSV…</source>
        <translation>温度分布をCSVで保存…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="191"/>
        <source>Save outlet CSV…</source>
        <translation>出口温度をCSVで保存…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="191"/>
        <source>Save plots as PNG…</source>
        <translation>グラフをPNGで保存…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="192"/>
        <source>Save plots as SVG…</source>
        <translation>グラフをSVGで保存…</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="194"/>
        <source>Save the schedule</source>
        <translation>スケジュールの保存</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="194"/>
        <location filename="../app/cycle_dialog.cpp" line="197"/>
        <location filename="../app/cycle_dialog.cpp" line="200"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="197"/>
        <source>Save the profile table</source>
        <translation>温度分布表の保存</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="200"/>
        <source>Save the outlet table</source>
        <translation>出口温度表の保存</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="203"/>
        <location filename="../app/cycle_dialog.cpp" line="206"/>
        <source>Save the cycle&apos;s plots</source>
        <translation>運転サイクルのグラフの保存</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="203"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="206"/>
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="208"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="277"/>
        <source>No phase: add one.</source>
        <translation>フェーズがありません。追加してください。</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/cycle_dialog.cpp" line="278"/>
        <source>%n row(s) to correct, as said beside them.</source>
        <translation>
            <numerusform>%n 行を直してください (理由は各行の横にあります)。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="301"/>
        <location filename="../app/cycle_dialog.cpp" line="304"/>
        <location filename="../app/cycle_dialog.cpp" line="307"/>
        <source>The case in %1 cannot carry a cycle: %2</source>
        <translation>%1 のケースでは運転サイクルを計算できません: %2</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="315"/>
        <location filename="../app/cycle_dialog.cpp" line="318"/>
        <source>The start profile cannot be used: %1: %2</source>
        <translation>開始時の温度分布は使えません: %1: %2</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="370"/>
        <source>day %1 (at most %2)</source>
        <translation>%1 日目 (最大 %2 日)</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="371"/>
        <source>day %1 of %2</source>
        <translation>%1 / %2 日目</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="372"/>
        <source>, %1 h</source>
        <translation>、%1 h</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="395"/>
        <source>The cycle ended with a fault: %1</source>
        <translation>運転サイクルはエラーで終わりました: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/cycle_dialog.cpp" line="397"/>
        <source>Stopped after %n whole day(s): what was drawn is kept; the tables are saved only from a cycle that went through.</source>
        <translation>
            <numerusform>%n 日を終えたところで中止しました。描いたグラフは残ります。温度分布表と出口温度表は最後まで計算したサイクルだけ保存できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/cycle_dialog.cpp" line="408"/>
        <source>Done: %n day(s) in %1, not yet periodic.</source>
        <translation>
            <numerusform>完了: %n 日 (%1)。まだ周期定常ではありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/cycle_dialog.cpp" line="409"/>
        <source>Done: %n day(s) in %1.</source>
        <translation>
            <numerusform>完了: %n 日 (%1)。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="442"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 は使えません: %2</translation>
    </message>
    <message>
        <location filename="../app/cycle_dialog.cpp" line="450"/>
        <location filename="../app/cycle_dialog.cpp" line="467"/>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TCyclePlot</name>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="194"/>
        <location filename="../plots/cycle_plots.cpp" line="272"/>
        <source>time [h]</source>
        <translation>時間 [h]</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="196"/>
        <location filename="../plots/cycle_plots.cpp" line="246"/>
        <source>temperature [°C]</source>
        <translation>温度 [°C]</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="203"/>
        <source>supply limit %1 °C</source>
        <translation>送水限界温度 %1 °C</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="224"/>
        <source>outlet</source>
        <translation>出口温度</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="248"/>
        <location filename="../plots/cycle_plots.cpp" line="274"/>
        <source>height above the floor [m]</source>
        <translation>槽底からの高さ [m]</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="345"/>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="360"/>
        <source>Outlet temperature over the cycle</source>
        <translation>出口温度の推移</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="361"/>
        <source>Profile at the end of each phase</source>
        <translation>各フェーズ終了時の温度分布</translation>
    </message>
    <message>
        <location filename="../plots/cycle_plots.cpp" line="362"/>
        <source>Temperature over height and time</source>
        <translation>高さと時間ごとの温度</translation>
    </message>
</context>
<context>
    <name>TCycleReportPage</name>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="60"/>
        <source>Operating cycle</source>
        <translation>運転サイクル</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="64"/>
        <source>until periodic within %1 K, %2 day(s) run</source>
        <translation>%1 K 以内で周期定常になるまで、%2 日計算</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="65"/>
        <source>%1 day(s)</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="67"/>
        <source>Case: %1. Losses: U = %2 W/(m²K) at %3 °C; %4; a full charge is %5 kWh.</source>
        <translation>ケース: %1。熱損失: 熱貫流率 %2 W/(m²K)、周囲温度 %3 °C。%4。満蓄熱は %5 kWh。</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="77"/>
        <source>Schedule of one day</source>
        <translation>1 日のスケジュール</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="81"/>
        <source>phase</source>
        <translation>フェーズ</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="81"/>
        <source>direction</source>
        <translation>運転</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="81"/>
        <source>hours</source>
        <translation>時間 h</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="81"/>
        <source>flow m³/h</source>
        <translation>流量 m³/h</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="81"/>
        <source>inlet °C</source>
        <translation>入力温度 °C</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="96"/>
        <source>Phases (kWh)</source>
        <translation>フェーズごとの熱量 (kWh)</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>day, phase</source>
        <translation>日、フェーズ</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>in</source>
        <translation>流入</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>out</source>
        <translation>流出</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>usable</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>losses</source>
        <translation>熱損失</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>stored</source>
        <translation>蓄熱量</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>residual</source>
        <translation>残差</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="101"/>
        <source>outlet °C</source>
        <translation>出口温度 °C</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="102"/>
        <source>verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <location filename="../plots/cycle_report_page.cpp" line="124"/>
        <source>(the days between the first and the last are left out)</source>
        <translation>(最初の日と最後の日の間は省略)</translation>
    </message>
</context>
<context>
    <name>TCycleSettingsBox</name>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="33"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="72"/>
        <source>at the inlet end</source>
        <translation>流入側の端</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="72"/>
        <source>the inlet port&apos;s height above the floor: water beyond a port stands outside the through-flow, entering water goes where its buoyancy takes it</source>
        <translation>流入口の床からの高さ: 口より先の水は通過流の外で静止し、流入水は浮力で定まる位置へ向かう</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="74"/>
        <source>at the other end</source>
        <translation>反対側の端</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="74"/>
        <source>the outlet port&apos;s height above the floor</source>
        <translation>流出口の床からの高さ</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="76"/>
        <source>Inlet port</source>
        <translation>流入口の高さ</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="77"/>
        <source>Outlet port</source>
        <translation>流出口の高さ</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="45"/>
        <source>the case&apos;s own device</source>
        <translation>ケースと同じ流入口</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="46"/>
        <source>pipe</source>
        <translation>円管</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="47"/>
        <source>slot</source>
        <translation>スロット・せき</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="48"/>
        <location filename="../app/cycle_settings_box.cpp" line="49"/>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="50"/>
        <source>pipe: its diameter; slot: its height</source>
        <translation>円管: 直径、スロット・せき: 高さ</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="51"/>
        <source>the slot&apos;s width</source>
        <translation>せき幅</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="62"/>
        <source>Inlet at the other end</source>
        <translation>反対側の流入口</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="67"/>
        <source> W/(m²K)</source>
        <translation> W/(m²K)</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="68"/>
        <source>heat loss of wall, lid and floor; 0: no loss</source>
        <translation>壁、蓋、底の熱貫流率。0 で熱損失なし</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="69"/>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="71"/>
        <source>U-value</source>
        <translation>熱貫流率</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="72"/>
        <source>Ambient temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="78"/>
        <source>uniform at the case&apos;s initial temperature</source>
        <translation>槽内初期温度で一様</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="79"/>
        <source>a profile in the format the fit reads (a measurement, or a cycle&apos;s profile table): its latest row</source>
        <translation>実測に合わせるで読むのと同じ形式の温度分布 (実測値、または運転サイクルの温度分布表) の最後の行</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="80"/>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="82"/>
        <source>Start from a profile</source>
        <translation>開始時の温度分布</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="83"/>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="89"/>
        <source>Start</source>
        <translation>開始時</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="94"/>
        <source>Days</source>
        <translation>日数</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="95"/>
        <source>Until periodic</source>
        <translation>周期定常まで</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="103"/>
        <source> K</source>
        <translation> K</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="104"/>
        <source>stop once a day&apos;s end profile changes by less than this at every node</source>
        <translation>1 日の終わりの温度分布の変化がすべての節点でこの値未満になったら終了</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="108"/>
        <source>at most </source>
        <translation>最大 </translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="109"/>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="118"/>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="119"/>
        <source>hours between the rows of the profile and outlet tables, besides each phase&apos;s start and end</source>
        <translation>温度分布表と出口温度表の行の間隔 (各フェーズの開始と終了の行は別に入ります)</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="121"/>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <location filename="../app/cycle_settings_box.cpp" line="123"/>
        <source>Rows every</source>
        <translation>行の間隔</translation>
    </message>
</context>
<context>
    <name>TDiagnosticsIndicator</name>
    <message>
        <location filename="../app/diagnostics_indicator.cpp" line="84"/>
        <source>Will fail: an input is not a number</source>
        <translation>失敗します: 数値でない入力があります</translation>
    </message>
    <message>
        <location filename="../app/diagnostics_indicator.cpp" line="85"/>
        <source>The run will stop at once: %1</source>
        <translation>計算はすぐに止まります: %1</translation>
    </message>
</context>
<context>
    <name>TFitDialog</name>
    <message>
        <location filename="../app/fit_dialog.cpp" line="28"/>
        <source>Fit the diffusivity to %1</source>
        <translation>温度伝導率を %1 に合わせる</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="41"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="57"/>
        <source>Put into the diffusivity edit</source>
        <translation>温度伝導率の入力欄に入れる</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="61"/>
        <source>The diffusivity edit now holds %1 m²/h; press 実行 to run with it.</source>
        <translation>温度伝導率の入力欄を %1 m²/h にしました。「実行」を押すとこの値で計算します。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="63"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="82"/>
        <source>Fitting %1 to the case in %2 …</source>
        <translation>%1 を %2 のケースに合わせています …</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="145"/>
        <source>The measurement file cannot be used: %1</source>
        <translation>実測ファイルを使えません: %1</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="147"/>
        <source>The case cannot be fitted: %1</source>
        <translation>このケースは合わせられません: %1</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="149"/>
        <source>Fit cancelled.</source>
        <translation>合わせ込みを中止しました。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="151"/>
        <source>The fit failed: %1</source>
        <translation>合わせ込みに失敗しました: %1</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="111"/>
        <source>Fitted diffusivity %1 m²/h (95 % interval %2 … %3), RMSE %4 °C over %5 readings.</source>
        <translation>温度伝導率 %1 m²/h (95 % 区間 %2 … %3)、RMSE %4 ℃、測定値 %5 個。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="118"/>
        <source>The best fit sits at the edge of the range this grid runs stably; %1.</source>
        <translation>最良値はこの格子で安定に計算できる範囲の端にあります。%1。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="125"/>
        <source>Put %1 into the diffusivity edit</source>
        <translation>%1 を温度伝導率の入力欄に入れる</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="130"/>
        <source>The edit shows it as %1, a run without diffusion: it is not offered; thermocline fit --write keeps its six decimals in ts.dat.</source>
        <translation>入力欄では %1 となり、拡散のない計算になるため入力欄には入れません。thermocline fit --write なら ts.dat に小数 6 桁で書き込みます。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="136"/>
        <source>The edit shows it as %1, beyond the range this grid runs stably (%2 … %3 m²/h): it is not offered.</source>
        <translation>入力欄では %1 となり、この格子で安定に計算できる範囲 (%2 … %3 m²/h) を外れるため入力欄には入れません。</translation>
    </message>
    <message>
        <location filename="../app/fit_dialog.cpp" line="159"/>
        <source>Cancelling after the running model runs …</source>
        <translation>実行中の計算が終わりしだい中止します …</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <location filename="../app/main_window.cpp" line="83"/>
        <source>No ts.dat here: open a case, or type the values and press 実行.</source>
        <translation>ts.dat がありません: ケースを開くか、値を入力して「実行」を押してください。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="84"/>
        <source>Each run writes ts.dat into the case folder %1.</source>
        <translation>計算のたびにケースのフォルダ %1 に ts.dat が書かれます。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="90"/>
        <source>%1 was read only in part: %2.</source>
        <translation>%1 は一部しか読めませんでした: %2。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="92"/>
        <source>The edits show what was read; check them before 実行.</source>
        <translation>入力欄には読めた値が表示されています。「実行」の前に確かめてください。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="115"/>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="118"/>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="121"/>
        <source>Save &amp;Report as PDF…</source>
        <translation>レポートをPDFで保存(&amp;R)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="125"/>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="130"/>
        <source>Save c&amp;hart as PNG…</source>
        <translation>図をPNGで保存(&amp;H)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="134"/>
        <source>Save results as &amp;CSV…</source>
        <translation>結果をCSVで保存(&amp;C)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="139"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="143"/>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="147"/>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="152"/>
        <source>Parameter study…</source>
        <translation>パラメータスタディ…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="155"/>
        <source>&amp;Match a measurement…</source>
        <translation>実測に合わせる(&amp;M)…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="157"/>
        <source>Operating cycle…</source>
        <translation>運転サイクル…</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="160"/>
        <source>&amp;Manual</source>
        <translation>使い方(&amp;M)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="163"/>
        <source>&amp;About Thermocline</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="169"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="171"/>
        <source>Recent Cas&amp;es</source>
        <translation>最近使ったケース(&amp;E)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="182"/>
        <source>&amp;Calculation</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="189"/>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="190"/>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="194"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="216"/>
        <source>Inputs of run %1 put back; press F5 to run them</source>
        <translation>実行 %1 の入力を戻しました。F5 で実行します</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="235"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="353"/>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="354"/>
        <source>Cancelled</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="355"/>
        <source>Refused</source>
        <translation>受付不可</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="356"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="375"/>
        <source>%1/%2 %3%  elapsed %4</source>
        <translation>%1/%2 %3%  経過 %4</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="381"/>
        <source>  left %1</source>
        <translation>  残り %1</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="29"/>
        <source>Chart of run %1 saved: %2</source>
        <translation>実行 %1 の図を保存しました: %2</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="30"/>
        <source>Chart as shown saved: %1</source>
        <translation>表示中の図を保存しました: %1</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="41"/>
        <source>Run %1 saved: %2, %3</source>
        <translation>実行 %1 を保存しました: %2, %3</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="53"/>
        <source>Report of run %1 saved: %2</source>
        <translation>実行 %1 のレポートを保存しました: %2</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="64"/>
        <source>History of %1 runs saved: %2</source>
        <translation>%1 件の履歴を保存しました: %2</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="70"/>
        <source>The file %1 could not be saved.</source>
        <translation>ファイル %1 に保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="75"/>
        <source>Save chart as PNG</source>
        <translation>図をPNGで保存</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="75"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="82"/>
        <source>Save results as CSV</source>
        <translation>結果をCSVで保存</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="82"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="90"/>
        <source>Save Report as PDF</source>
        <translation>レポートをPDFで保存</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="90"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="97"/>
        <source>Save History as CSV</source>
        <translation>履歴をCSVで保存</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="110"/>
        <source>Report of run %1 sent to the printer</source>
        <translation>実行 %1 のレポートを印刷しました</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="402"/>
        <source>Measured charging test</source>
        <translation>蓄熱試験の実測</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="403"/>
        <source>CSV (*.csv);;All files (*)</source>
        <translation>CSV (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="439"/>
        <source>%1: &apos;%2&apos; is not %3.</source>
        <translation>%1: 「%2」は%3ではありません。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="441"/>
        <source>Usable values: %1.</source>
        <translation>使える値: %1。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="445"/>
        <source>The run stopped with an arithmetic fault in step %1.</source>
        <translation>計算はステップ %1 で演算エラーにより止まりました。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="446"/>
        <source>The run stopped with an arithmetic fault outside its time steps.</source>
        <translation>計算は時間ステップの外で演算エラーにより止まりました。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="447"/>
        <source>Remedy: %1.</source>
        <translation>対策: %1。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="468"/>
        <source>About Thermocline</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="469"/>
        <source>&lt;p&gt;&lt;b&gt;Thermocline&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Qt %2&lt;/p&gt;&lt;p&gt;Working folder (ts.dat, ts.out, ondo.out):&lt;br&gt;%3&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;サーモクライン (Thermocline)&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Qt %2&lt;/p&gt;&lt;p&gt;作業フォルダ (ts.dat, ts.out, ondo.out):&lt;br&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="30"/>
        <source>%1 cannot be opened as a case: %2.</source>
        <translation>%1 はケースとして開けません: %2。</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="39"/>
        <source>Opened %1</source>
        <translation>%1 を開きました</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="55"/>
        <source>%1 was not saved: %2</source>
        <translation>%1 は保存されませんでした: %2</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="58"/>
        <location filename="../app/window_exports.cpp" line="124"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既にあります。置き換えますか?</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="67"/>
        <source>Case saved: %1</source>
        <translation>ケースを保存しました: %1</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="80"/>
        <source>Case folder: %1</source>
        <translation>ケースのフォルダ: %1</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="85"/>
        <source>%1 is only read: runs store ts.dat beside it</source>
        <translation>%1 は読むだけです。計算は同じフォルダの ts.dat に保存します</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="101"/>
        <source>%1 holds other values. Replace it with this run&apos;s inputs?</source>
        <translation>%1 には別の値が入っています。この計算の入力で置き換えますか?</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="107"/>
        <source>Open Case</source>
        <translation>ケースを開く</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="107"/>
        <source>Parameter file (ts.dat);;All files (*)</source>
        <translation>パラメータファイル (ts.dat);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../app/window_case_history.cpp" line="1"/>
        <source>The history %1 did not read whole (%2).</source>
        <translation>履歴 %1 を最後まで読めませんでした (%2)。</translation>
    </message>
    <message>
        <location filename="../app/window_case_history.cpp" line="1"/>
        <source>It is left as it is: this session&apos;s runs are not added to it.</source>
        <translation>そのまま残します。この回の実行は追加されません。</translation>
    </message>
    <message>
        <location filename="../app/window_case_history.cpp" line="1"/>
        <source>The history could not be saved to %1.</source>
        <translation>履歴を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../app/window_case_history.cpp" line="1"/>
        <source>The edits hold values that were never run or saved.</source>
        <translation>入力欄に、実行も保存もしていない値があります。</translation>
    </message>
    <message>
        <location filename="../app/main_window.cpp" line="1"/>
        <source>Quit without them?</source>
        <translation>それを破棄して終了しますか?</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>Open another case without them?</source>
        <translation>それを破棄して別のケースを開きますか?</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>Opened %1; its last run, %2 of %3, is shown</source>
        <translation>%1 を開きました。最後の実行 (%2、%3) を表示しています</translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="1"/>
        <source>(case %1)</source>
        <translation>(ケース %1)</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>Save Case As: name the case&apos;s folder</source>
        <translation>名前を付けて保存: ケースのフォルダ名</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>Case folder:</source>
        <translation>ケースのフォルダ:</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>%1 is a file, not a folder: the case was not saved.</source>
        <translation>%1 はファイルで、フォルダではありません。ケースは保存していません。</translation>
    </message>
    <message>
        <location filename="../app/window_cases.cpp" line="1"/>
        <source>%1 holds other files and no ts.dat. Make it a case folder?</source>
        <translation>%1 には ts.dat がなく、ほかのファイルがあります。ケースのフォルダにしますか?</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/window_exports.cpp" line="1"/>
        <source>Report of %n run(s) saved: %1</source>
        <translation>
            <numerusform>%n 件の実行のレポートを保存しました: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/window_exports.cpp" line="1"/>
        <source>Save Comparison Report as PDF</source>
        <translation>比較レポートをPDFで保存</translation>
    </message>
</context>
<context>
    <name>TPhaseTableModel</name>
    <message>
        <location filename="../app/phase_table_model.cpp" line="182"/>
        <source>Duration [h]</source>
        <translation>時間 [h]</translation>
    </message>
    <message>
        <location filename="../app/phase_table_model.cpp" line="183"/>
        <source>Direction</source>
        <translation>運転</translation>
    </message>
    <message>
        <location filename="../app/phase_table_model.cpp" line="184"/>
        <source>Flow [m³/h]</source>
        <translation>流量 [m³/h]</translation>
    </message>
    <message>
        <location filename="../app/phase_table_model.cpp" line="185"/>
        <source>Inlet temperature [°C]</source>
        <translation>入力温度 [°C]</translation>
    </message>
    <message>
        <location filename="../app/phase_table_model.cpp" line="186"/>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <location filename="../plots/run_report.cpp" line="95"/>
        <source>Case: %1</source>
        <translation>ケース: %1</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="96"/>
        <source>Run %1, ended %2; report of %3</source>
        <translation>実行 %1（終了 %2）、レポート作成 %3</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="99"/>
        <source>Program: %1</source>
        <translation>プログラム: %1</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="106"/>
        <source>Inputs</source>
        <translation>入力</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="126"/>
        <source>Figures</source>
        <translation>結果</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="128"/>
        <source>Verdict on the inputs</source>
        <translation>入力の判定</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="129"/>
        <source>Judgement of the profiles</source>
        <translation>温度分布の判定</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Temperature profiles during the charge</source>
        <translation>蓄熱中の温度分布</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Temperature [%1]</source>
        <translation>温度 [%1]</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Height above the floor [m]</source>
        <translation>槽底からの高さ [m]</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>t* = %1</source>
        <translation>t* = %1</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>When the outlet first passed the supply limit</source>
        <translation>出口温度が初めて送水限界を越えた時点</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Temperature profiles and efficiency of a stratified heat storage tank</source>
        <translation>温度成層型蓄熱槽の槽内温度分布と効率</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Run %1, ended %2</source>
        <translation>実行 %1 (終了 %2)</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Appendix: the solver&apos;s numbers</source>
        <translation>付録: 計算の数値</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Time since charging began [h]</source>
        <translation>蓄熱開始からの時間 [h]</translation>
    </message>
    <message>
        <location filename="../plots/run_report.cpp" line="1"/>
        <source>Outlet temperature [%1]</source>
        <translation>出口温度 [%1]</translation>
    </message>
</context>
<context>
    <name>TRunHistoryDock</name>
    <message>
        <location filename="../app/run_history_dock.cpp" line="18"/>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="33"/>
        <source>Select runs to compare their profiles; double-click a run to put its inputs back</source>
        <translation>実行を選ぶと温度分布を比較します。ダブルクリックで入力を戻します</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="45"/>
        <source>Save history as CSV…</source>
        <translation>履歴をCSVで保存…</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="1"/>
        <source>At the supply limit</source>
        <translation>供給限界の時点</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="1"/>
        <source>When the profiles are compared: where the outlet first passed the supply limit (t* = 1.0 for a run that never did), or at one moment of the charge</source>
        <translation>分布を比べる時点: 出口が初めて供給限界を越えた時点 (越えなかった実行は t* = 1.0)、または蓄熱中の一時点</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="1"/>
        <source>Compare at:</source>
        <translation>比べる時点:</translation>
    </message>
    <message>
        <location filename="../app/run_history_dock.cpp" line="1"/>
        <source>Report of the selected runs…</source>
        <translation>選んだ実行のレポート…</translation>
    </message>
</context>
<context>
    <name>TRunHistoryModel</name>
    <message>
        <location filename="../app/run_history_model.cpp" line="98"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="99"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="100"/>
        <source>Case</source>
        <translation>ケース</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="1"/>
        <source>Made by Thermocline %1</source>
        <translation>Thermocline %1 で実行</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="1"/>
        <source>Limit time [h]</source>
        <translation>送水限界までの時間 [h]</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="1"/>
        <source>Verdict</source>
        <translation>入力の判定</translation>
    </message>
    <message>
        <location filename="../app/run_history_model.cpp" line="1"/>
        <source>Judgement</source>
        <translation>分布の判定</translation>
    </message>
</context>
<context>
    <name>TSaveFileQuestion</name>
    <message>
        <location filename="../app/save_file_question.cpp" line="1"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既にあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>TStudyDialog</name>
    <message>
        <location filename="../app/study_dialog.cpp" line="54"/>
        <source>Design study</source>
        <translation>パラメータスタディ</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="74"/>
        <source>Varied inputs (the others as typed in the window)</source>
        <translation>変える入力 (ほかは画面の入力のまま)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="76"/>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="77"/>
        <source>Values: START:STOP:STEP or v1,v2,…</source>
        <translation>値: 開始:終了:刻み または v1,v2,…</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="80"/>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="86"/>
        <source>e.g. 1.5:4:0.5 (the plot&apos;s x axis)</source>
        <translation>例 1.5:4:0.5 (グラフの横軸)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="86"/>
        <source>e.g. 0.05,0.1,0.2</source>
        <translation>例 0.05,0.1,0.2</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="105"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="107"/>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="137"/>
        <source>Double-click a row to put its inputs into the window&apos;s edits.</source>
        <translation>行をダブルクリックすると、その入力が画面の入力欄に入ります。</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="151"/>
        <source>Save table as CSV…</source>
        <translation>表をCSVで保存…</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="151"/>
        <source>Save plot as PNG…</source>
        <translation>グラフをPNGで保存…</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="152"/>
        <source>Save plot as SVG…</source>
        <translation>グラフをSVGで保存…</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="154"/>
        <source>Save the study&apos;s table</source>
        <translation>スタディの表を保存</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="154"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="157"/>
        <location filename="../app/study_dialog.cpp" line="161"/>
        <source>Save the study&apos;s plot</source>
        <translation>スタディのグラフを保存</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="157"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="161"/>
        <source>SVG image (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="164"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="198"/>
        <source>varied twice</source>
        <translation>二重に指定されています</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="215"/>
        <source>%1 cases</source>
        <translation>%1 ケース</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="215"/>
        <source>— cases</source>
        <translation>— ケース</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="229"/>
        <source>A large study</source>
        <translation>大きなスタディ</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="230"/>
        <source>%1 cases will run, which may take long. Run them all?</source>
        <translation>%1 ケースを計算します。時間がかかることがあります。すべて計算しますか?</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="263"/>
        <source>%1 of %2 cases</source>
        <translation>%2 ケース中 %1</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="265"/>
        <source>, %1 left</source>
        <translation>、残り %1</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="277"/>
        <source>The study ended with a fault after %1 cases: %2</source>
        <translation>スタディは %1 ケースの後にエラーで終わりました: %2</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="279"/>
        <source>Stopped: the %1 cases done of %2 are kept.</source>
        <translation>中止: %2 ケース中、終わった %1 ケースを残します。</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="281"/>
        <source>Done: %1 cases in %2.</source>
        <translation>完了: %1 ケース、%2。</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="307"/>
        <location filename="../app/study_dialog.cpp" line="314"/>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="1"/>
        <source>Save report as PDF…</source>
        <translation>レポートをPDFで保存…</translation>
    </message>
    <message>
        <location filename="../app/study_dialog.cpp" line="1"/>
        <source>Save the study&apos;s report</source>
        <translation>スタディのレポートを保存</translation>
    </message>
</context>
<context>
    <name>TSweepPlot</name>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="168"/>
        <source>verdict not fine</source>
        <translation>判定が良好でない</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="1"/>
        <source>Eta1: stored fraction when the outlet passes the limit</source>
        <translation>Eta1: 出口が送水限界を越えた時点の蓄熱率</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="1"/>
        <source>Eta2: stored fraction at the end of the run</source>
        <translation>Eta2: 計算終了時の蓄熱率</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="1"/>
        <source>Qs: heat brought in until the limit</source>
        <translation>Qs: 送水限界までの投入熱量</translation>
    </message>
    <message>
        <location filename="../plots/sweep_plot.cpp" line="1"/>
        <source>failed: no figures</source>
        <translation>失敗: 数値なし</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Inlet</source>
        <translation>流入方式</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Tank divisions</source>
        <translation>槽分割数</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Time divisions</source>
        <translation>時間分割数</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Initial temperature in the tank</source>
        <translation>槽内初期温度</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Inlet temperature</source>
        <translation>入力温度</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Supply limit temperature</source>
        <translation>送水限界温度</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Flow rate</source>
        <translation>流量</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Tank volume</source>
        <translation>槽容量</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Water depth</source>
        <translation>槽水深</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Pipe diameter</source>
        <translation>円管直径</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Weir height</source>
        <translation>せき高さ</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Weir width</source>
        <translation>せき幅</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Thermal diffusivity</source>
        <translation>温度伝導率</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>°C</source>
        <translation>℃</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>pipe</source>
        <translation>円管</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>slot/weir</source>
        <translation>スロット・せき</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Inlet Archimedes number Ar_in</source>
        <translation>流入口のアルキメデス数 Ar_in</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Dimensionless diffusivity K</source>
        <translation>無次元温度伝導率 K</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat brought in until the supply limit Qs</source>
        <translation>送水限界までの投入熱量 Qs</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat stored at the supply limit Eta1</source>
        <translation>送水限界時の蓄熱量 Eta1</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat stored at t* = 1 Eta2</source>
        <translation>t* = 1 での蓄熱量 Eta2</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Time to the supply limit</source>
        <translation>送水限界までの時間</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Verdict on the inputs</source>
        <translation>入力の判定</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Judgement of the profiles</source>
        <translation>温度分布の判定</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Project</source>
        <translation>件名</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Client</source>
        <translation>発注者</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Checker</source>
        <translation>照査者</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>The result can be relied on: the grid resolves the charge and every profile stays between the initial and the inlet temperature.</source>
        <translation>計算結果は信頼できます。格子は蓄熱を解像し、どの温度分布も槽内初期温度と入力温度の間にあります。</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>The result needs care: %1.</source>
        <translation>計算結果には注意が必要です: %1。</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>The result cannot be relied on: %1.</source>
        <translation>計算結果は信頼できません: %1。</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Grid: %1 tank divisions, %2 time divisions</source>
        <translation>格子: 槽分割数 %1、時間分割数 %2</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat brought in until the supply limit</source>
        <translation>送水限界までの投入熱量</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat stored at the supply limit</source>
        <translation>送水限界時の蓄熱量</translation>
    </message>
    <message>
        <location filename="../wording/report_wording.cpp" line="1"/>
        <source>Heat stored at t* = 1</source>
        <translation>t* = 1 での蓄熱量</translation>
    </message>
</context>
<context>
    <name>TReportPageFrame</name>
    <message>
        <location filename="../plots/report_page_frame.cpp" line="1"/>
        <source>Case: %1</source>
        <translation>ケース: %1</translation>
    </message>
    <message>
        <location filename="../plots/report_page_frame.cpp" line="1"/>
        <source>Made by %1 on %2</source>
        <translation>作成: %1、%2</translation>
    </message>
</context>
<context>
    <name>TComparisonReport</name>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Comparison of runs of a stratified heat storage tank</source>
        <translation>温度成層型蓄熱槽 計算結果の比較</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>%1 [h]</source>
        <translation>%1 [時間]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Profiles when the outlet first passed the supply limit (t* = 1.0 where it never did)</source>
        <translation>出口温度が初めて送水限界を越えた時点の温度分布 (越えなかった実行は t* = 1.0)</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Profiles at t* = %1</source>
        <translation>t* = %1 の温度分布</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Temperature [%1]</source>
        <translation>温度 [%1]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>Height above the floor [m]</source>
        <translation>槽底からの高さ [m]</translation>
    </message>
    <message>
        <location filename="../plots/comparison_report.cpp" line="1"/>
        <source>%1 [kWh]</source>
        <translation>%1 [kWh]</translation>
    </message>
</context>
<context>
    <name>TStudyReport</name>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>Design study of a stratified heat storage tank</source>
        <translation>温度成層型蓄熱槽 パラメータスタディ</translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>Case</source>
        <translation>ケース</translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>refused</source>
        <translation>受け付けられず</translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>stopped with an error</source>
        <translation>エラーで停止</translation>
    </message>
    <message numerus="yes">
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>%n case(s); varied: %1</source>
        <translation>
            <numerusform>%n ケース、変化させた入力: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../plots/study_report.cpp" line="1"/>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TReportFieldsDialog</name>
    <message>
        <location filename="../app/report_fields_dialog.cpp" line="1"/>
        <source>Report heading</source>
        <translation>レポートの表題欄</translation>
    </message>
    <message>
        <location filename="../app/report_fields_dialog.cpp" line="1"/>
        <source>Kept with the case %1 for its next reports.</source>
        <translation>ケース %1 に保存し、次のレポートにも使います。</translation>
    </message>
</context>
<context>
    <name>InputNames</name>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>InletType</source>
        <translation>流入方式</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>TankDivisions</source>
        <translation>槽分割数</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>TimeDivisions</source>
        <translation>時間分割数</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>InitialTemp</source>
        <translation>槽内初期温度</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>InletTemp</source>
        <translation>入力温度</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>LimitTemp</source>
        <translation>送水限界温度</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>FlowRate</source>
        <translation>流量</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>TankVolume</source>
        <translation>槽容量</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>WaterDepth</source>
        <translation>槽水深</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>InletSize</source>
        <translation>流入口寸法</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>WeirWidth</source>
        <translation>せき幅</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source>Diffusivity</source>
        <translation>温度伝導率</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source> (0 pipe, 1 slot/weir)</source>
        <translation> (0 円管、1 スロット・せき)</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source> pipe</source>
        <translation> 円管</translation>
    </message>
    <message>
        <location filename="../wording/input_labels.cpp" line="1"/>
        <source> slot</source>
        <translation> スロット・せき</translation>
    </message>
</context>
<context>
    <name>TStudyTableModel</name>
    <message>
        <location filename="../app/study_table_model.cpp" line="1"/>
        <source>ok</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../app/study_table_model.cpp" line="1"/>
        <source>refused</source>
        <translation>受け付けられず</translation>
    </message>
    <message>
        <location filename="../app/study_table_model.cpp" line="1"/>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../app/study_table_model.cpp" line="1"/>
        <source>recommended</source>
        <translation>推奨の格子</translation>
    </message>
    <message>
        <location filename="../app/study_table_model.cpp" line="1"/>
        <source>typed</source>
        <translation>入力した格子</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>inlet</source>
        <translation>流入方式</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>tank_divisions</source>
        <translation>槽分割数</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>time_divisions</source>
        <translation>時間分割数</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>readings</source>
        <translation>読み取り数</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>left_out</source>
        <translation>除いた読み取り</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>diffusivity_m2_per_h</source>
        <translation>温度伝導率 [m²/h]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>interval_95_low_m2_per_h</source>
        <translation>95 % 区間の下限 [m²/h]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>interval_95_high_m2_per_h</source>
        <translation>95 % 区間の上限 [m²/h]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>rmse_degC</source>
        <translation>RMSE [℃]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>worst_sensor</source>
        <translation>最も合わないセンサー</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>worst_sensor_rmse_degC</source>
        <translation>そのセンサーの RMSE [℃]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>worst_sensor_bias_degC</source>
        <translation>そのセンサーの偏り [℃]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>stable_range_m2_per_h</source>
        <translation>安定に計算できる範囲 [m²/h]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>edge</source>
        <translation>最適値の位置</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>further_grid</source>
        <translation>範囲を広げる格子</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>further_remedy</source>
        <translation>その対策</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>verdict</source>
        <translation>入力の判定</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>finding</source>
        <translation>所見</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>diffusivity_as_edit</source>
        <translation>入力欄での表示</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>finer_grid</source>
        <translation>細かい格子</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>finer_diffusivity_m2_per_h</source>
        <translation>細かい格子での温度伝導率 [m²/h]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>finer_rmse_degC</source>
        <translation>細かい格子での RMSE [℃]</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>finer_edge</source>
        <translation>細かい格子での最適値の位置</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>model_runs</source>
        <translation>モデル計算の回数</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>pipe</source>
        <translation>円管</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>slot</source>
        <translation>スロット・せき</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>inside</source>
        <translation>探索範囲の内側</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>search bound (low)</source>
        <translation>探索範囲の端 (下限)</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>search bound (high)</source>
        <translation>探索範囲の端 (上限)</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>stability limit (low)</source>
        <translation>安定限界 (下限)</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>stability limit (high)</source>
        <translation>安定限界 (上限)</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source> m (column </source>
        <translation> m (列 </translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source> to </source>
        <translation> ～ </translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>grid</source>
        <translation>格子</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>recommended</source>
        <translation>推奨の格子</translation>
    </message>
    <message>
        <location filename="../wording/fit_panel_wording.cpp" line="1"/>
        <source>typed</source>
        <translation>入力した格子</translation>
    </message>
</context>
</TS>
