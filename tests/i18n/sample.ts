<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<!-- Made to put the translation table generator through what Qt's tools write and a hand may add:
     entities, character references, <byte>, newlines, spaces, C++ and CMake hazards, and the
     messages that are not translated. -->
<context>
    <name>Text</name>
    <message>
        <location filename="../panel/panel_menu.cpp" line="12"/>
        <source>5 &lt; 6 &amp;&amp; 7 &gt; 6</source>
        <comment></comment>
        <extracomment>A note from the author.</extracomment>
        <translatorcomment>A note from the translator.</translatorcomment>
        <translation>&quot;both&quot; &amp; &apos;either&apos;</translation>
    </message>
    <message>
        <source>&amp;lt; は実体のまま</source>
        <translation>&amp;gt; stays an entity</translation>
    </message>
    <message>
        <source>参照&#65;&#x42;&#x3b1;&#945;&#x263A;&#x1F600;</source>
        <oldsource>参照</oldsource>
        <translation>refs &#x00041;&#0066; α α ☺ 😀</translation>
    </message>
    <message>
        <source>二行の
原文</source>
        <translation>Two
lines</translation>
    </message>
    <message>
        <source>  前後に空白	</source>
        <translation>	spaces and tabs  </translation>
    </message>
    <message>
        <source>制御文字<byte value="x1b"/></source>
        <translation>CR<byte value="13"/>, CR&#13;LF&#x0a;</translation>
    </message>
    <message>
        <source>C++ と CMake の危険</source>
        <translation>C:\new\x41 "q" )" R"(raw)" ??= ; [[x]] ${VAR} @VAR@ é1 é\ \</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation type="unfinished">Unfinished</translation>
    </message>
    <message>
        <source>未訳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消えた</source>
        <translation type="vanished">Vanished</translation>
    </message>
    <message>
        <source>廃止</source>
        <translation type="obsolete">Obsolete</translation>
    </message>
    <message>
        <source>空の訳</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Other &amp; more</name>
    <message>
        <source>キャンセル</source>
        <userdata>kept by an editor</userdata>
        <translation>Never mind</translation>
    </message>
</context>
</TS>
