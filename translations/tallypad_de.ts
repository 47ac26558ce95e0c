<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>ISO 31-0</source>
        <translation>ISO 31-0</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Initial window</source>
        <translation>Fenster beim Start</translation>
    </message>
    <message>
        <source>At mouse pointer</source>
        <translation>Am Mauszeiger</translation>
    </message>
    <message>
        <source>At last position</source>
        <translation>An letzter Position</translation>
    </message>
    <message>
        <source>At saved position</source>
        <translation>An gespeicherter Position</translation>
    </message>
    <message>
        <source>Power options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Dynamic EXE button</source>
        <translation>Dynamische EXE-Taste</translation>
    </message>
    <message>
        <source>Copy result to clipboard</source>
        <translation>Ergebnis in Zwischenablage</translation>
    </message>
    <message>
        <source>Force ISO compliance</source>
        <translation>ISO-Konformität erzwingen</translation>
    </message>
    <message>
        <source>Input options</source>
        <translation>Eingabeoptionen</translation>
    </message>
    <message>
        <source>Num lock sensitivity</source>
        <translation>Num-Taste beachten</translation>
    </message>
    <message>
        <source>Button animation</source>
        <translation>Tastenanimation</translation>
    </message>
    <message>
        <source>Persistent input history</source>
        <translation>Eingabeverlauf behalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Scientific Calculator for Linux</source>
        <translation>Wissenschaftlicher Rechner für Linux</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the TallyPad developers</source>
        <translation>Copyright (C) 2026 TallyPad-Entwickler</translation>
    </message>
    <message>
        <source>Qt (C) The Qt Company Ltd.</source>
        <translation>Qt (C) The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>D&amp;eclaration</source>
        <translation>&amp;Deklaration</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>De&amp;finition</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation>Benutzerdefinierte Variablen</translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation>Benutzerdefinierte Funktionen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>The input line</source>
        <translation>Die Eingabezeile</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The input line takes one or more statements separated by &lt;tt&gt;;&lt;/tt&gt;. Each is evaluated in
turn and each value is shown and recorded; the last stays on display. &lt;tt&gt;x = 5&lt;/tt&gt; assigns a
value to a variable for the rest of the run (to keep a variable, define it with
&lt;a href=&quot;help:3101&quot;&gt;Variables...&lt;/a&gt;).&lt;/p&gt;

&lt;h3&gt;Numbers&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Both &lt;tt&gt;,&lt;/tt&gt; and &lt;tt&gt;.&lt;/tt&gt; are decimal separators: &lt;tt&gt;2,5&lt;/tt&gt; and &lt;tt&gt;2.5&lt;/tt&gt; are the
same number. Arguments are therefore separated by &lt;tt&gt;;&lt;/tt&gt;: &lt;tt&gt;pow(2;10)&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Blanks may group the digits: &lt;tt&gt;1 000 000&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;&lt;tt&gt;e&lt;/tt&gt; starts an exponent: &lt;tt&gt;1.5e-3&lt;/tt&gt;; the EXP key types it.&lt;/li&gt;
&lt;li&gt;Colons give degrees (or hours), minutes and seconds: &lt;tt&gt;1:30&lt;/tt&gt; is 1.5.&lt;/li&gt;
&lt;li&gt;Prefixes choose a base: &lt;tt&gt;0b101&lt;/tt&gt;, &lt;tt&gt;0o17&lt;/tt&gt;, &lt;tt&gt;0d99&lt;/tt&gt;, &lt;tt&gt;0hFF&lt;/tt&gt; or
&lt;tt&gt;0xFF&lt;/tt&gt;. Numbers without a prefix are read in the &lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt; chosen
from the popup menu.&lt;/li&gt;
&lt;li&gt;A number carries about 15 significant digits; a digit beyond what a number can hold is
refused with &quot;Insignificant digit(s)&quot;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Operators&lt;/h3&gt;
&lt;p&gt;From the tightest binding to the loosest:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;²&lt;/tt&gt; &lt;tt&gt;³&lt;/tt&gt; &lt;tt&gt;!&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;square, cube, factorial, after the value:
&lt;tt&gt;3!&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;^&lt;/tt&gt; (also &lt;tt&gt;**&lt;/tt&gt;)&lt;/td&gt;&lt;td&gt;power, grouped from the left: &lt;tt&gt;2^3^2&lt;/tt&gt; is 64;
it binds tighter than a sign, so &lt;tt&gt;-2^2&lt;/tt&gt; is -4, and a negative exponent needs
parentheses: &lt;tt&gt;2^(-1)&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-&lt;/tt&gt; &lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;~&lt;/tt&gt;, a function name&lt;/td&gt;&lt;td&gt;sign, bitwise not, and a function
of one argument without parentheses: &lt;tt&gt;sin 30 + 1&lt;/tt&gt; is sin(30)+1&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; &lt;tt&gt;×&lt;/tt&gt; &lt;tt&gt;·&lt;/tt&gt; &lt;tt&gt;/&lt;/tt&gt; &lt;tt&gt;÷&lt;/tt&gt; &lt;tt&gt;%&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;multiply, divide,
remainder (with the sign of the left operand); &lt;tt&gt;2(3)&lt;/tt&gt; multiplies too&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;-&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;add, subtract; a sum that loses the smaller operand
completely is refused with &quot;Insignificant operation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;bitwise and, exclusive or, or of the integer
parts&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Which signs are accepted depends on the &lt;a href=&quot;help:4100&quot;&gt;options&lt;/a&gt;: with &quot;Force ISO
compliance&quot; &lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; and &lt;tt&gt;÷&lt;/tt&gt; are refused, and &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; and the
prefixes only work in a base other than decimal or in the Base display.&lt;/p&gt;

&lt;h3&gt;Functions and constants&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sin cos tan asin acos atan atan2(y;x)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;in the chosen
&lt;a href=&quot;help:4013&quot;&gt;angle unit&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sinh cosh tanh asinh acosh atanh&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;hyperbolic functions, also in the angle
unit&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;ln exp lg log pow10 lb log2 pow2&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;logarithms and powers of e, 10 and
2&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sq sqrt cb cbrt pow(x;y) root(x;n) hypot(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;powers and roots&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;abs int frac mod(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;absolute value, integer part, fraction,
remainder&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;hist n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the n-th result of the result history, 0 the oldest&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;rand&lt;/tt&gt;, &lt;tt&gt;srand n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;a random integer from 0 to 32767; sets its
seed&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;prec n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;sets the &lt;a href=&quot;help:4012&quot;&gt;precision&lt;/a&gt; (1 to 17)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;pi e Ans ans&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the constants and the last answer&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;A function&apos;s argument outside its domain stops the evaluation with a message such as
&quot;Domain error (asin)&quot;.&lt;/p&gt;

&lt;h3&gt;Editing and recalling&lt;/h3&gt;
&lt;p&gt;Up and Down step through the inputs evaluated before; with &quot;Persistent input history&quot; on,
they are kept between runs. Delete removes a recalled entry that is wholly selected. Tab and
Shift+Tab move by words.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Die Eingabezeile nimmt eine oder mehrere durch &lt;tt&gt;;&lt;/tt&gt; getrennte Anweisungen auf. Jede wird
der Reihe nach ausgewertet, jeder Wert angezeigt und festgehalten; der letzte bleibt stehen.
&lt;tt&gt;x = 5&lt;/tt&gt; weist einer Variablen für den Rest des Laufs einen Wert zu (um eine Variable zu
behalten, definieren Sie sie mit &lt;a href=&quot;help:3101&quot;&gt;Variablen...&lt;/a&gt;).&lt;/p&gt;

&lt;h3&gt;Zahlen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;tt&gt;,&lt;/tt&gt; und &lt;tt&gt;.&lt;/tt&gt; sind beide Dezimaltrennzeichen: &lt;tt&gt;2,5&lt;/tt&gt; und &lt;tt&gt;2.5&lt;/tt&gt; sind
dieselbe Zahl. Argumente werden deshalb durch &lt;tt&gt;;&lt;/tt&gt; getrennt: &lt;tt&gt;pow(2;10)&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Leerzeichen dürfen die Ziffern gruppieren: &lt;tt&gt;1 000 000&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;&lt;tt&gt;e&lt;/tt&gt; beginnt einen Exponenten: &lt;tt&gt;1.5e-3&lt;/tt&gt;; die Taste EXP tippt es.&lt;/li&gt;
&lt;li&gt;Doppelpunkte geben Grad (oder Stunden), Minuten und Sekunden an: &lt;tt&gt;1:30&lt;/tt&gt; ist 1,5.&lt;/li&gt;
&lt;li&gt;Präfixe wählen eine Basis: &lt;tt&gt;0b101&lt;/tt&gt;, &lt;tt&gt;0o17&lt;/tt&gt;, &lt;tt&gt;0d99&lt;/tt&gt;, &lt;tt&gt;0hFF&lt;/tt&gt; oder
&lt;tt&gt;0xFF&lt;/tt&gt;. Zahlen ohne Präfix werden in der im Kontextmenü gewählten
&lt;a href=&quot;help:4014&quot;&gt;Basis&lt;/a&gt; gelesen.&lt;/li&gt;
&lt;li&gt;Eine Zahl trägt etwa 15 signifikante Stellen; eine Ziffer jenseits dessen, was eine Zahl
fassen kann, wird mit „Insignificant digit(s)“ abgewiesen.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Operatoren&lt;/h3&gt;
&lt;p&gt;Von der stärksten Bindung zur schwächsten:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;²&lt;/tt&gt; &lt;tt&gt;³&lt;/tt&gt; &lt;tt&gt;!&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Quadrat, Kubus, Fakultät, nach dem Wert:
&lt;tt&gt;3!&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;^&lt;/tt&gt; (auch &lt;tt&gt;**&lt;/tt&gt;)&lt;/td&gt;&lt;td&gt;Potenz, von links gruppiert: &lt;tt&gt;2^3^2&lt;/tt&gt; ist 64;
sie bindet stärker als ein Vorzeichen, also ist &lt;tt&gt;-2^2&lt;/tt&gt; gleich -4, und ein negativer
Exponent braucht Klammern: &lt;tt&gt;2^(-1)&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-&lt;/tt&gt; &lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;~&lt;/tt&gt;, ein Funktionsname&lt;/td&gt;&lt;td&gt;Vorzeichen, bitweises Nicht
und eine Funktion eines Arguments ohne Klammern: &lt;tt&gt;sin 30 + 1&lt;/tt&gt; ist sin(30)+1&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; &lt;tt&gt;×&lt;/tt&gt; &lt;tt&gt;·&lt;/tt&gt; &lt;tt&gt;/&lt;/tt&gt; &lt;tt&gt;÷&lt;/tt&gt; &lt;tt&gt;%&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;multiplizieren,
dividieren, Rest (mit dem Vorzeichen des linken Operanden); &lt;tt&gt;2(3)&lt;/tt&gt; multipliziert
ebenfalls&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;-&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;addieren, subtrahieren; eine Summe, die den kleineren
Operanden ganz verliert, wird mit „Insignificant operation“ abgewiesen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;bitweises Und, exklusives Oder, Oder der
ganzzahligen Teile&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Welche Zeichen angenommen werden, hängt von den &lt;a href=&quot;help:4100&quot;&gt;Optionen&lt;/a&gt; ab: Mit
„ISO-Konformität erzwingen“ werden &lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; und &lt;tt&gt;÷&lt;/tt&gt; abgewiesen, und
&lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; sowie die Präfixe wirken nur in einer anderen Basis als dezimal oder in
der Anzeige Basis.&lt;/p&gt;

&lt;h3&gt;Funktionen und Konstanten&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sin cos tan asin acos atan atan2(y;x)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;in der gewählten
&lt;a href=&quot;help:4013&quot;&gt;Winkeleinheit&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sinh cosh tanh asinh acosh atanh&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Hyperbelfunktionen, ebenfalls in der
Winkeleinheit&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;ln exp lg log pow10 lb log2 pow2&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Logarithmen und Potenzen von e, 10 und
2&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sq sqrt cb cbrt pow(x;y) root(x;n) hypot(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Potenzen und
Wurzeln&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;abs int frac mod(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Betrag, ganzzahliger Teil, Nachkommateil,
Rest&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;hist n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;das n-te Ergebnis des Ergebnisverlaufs, 0 das älteste&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;rand&lt;/tt&gt;, &lt;tt&gt;srand n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;eine zufällige ganze Zahl von 0 bis 32767; setzt
ihren Startwert&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;prec n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;setzt die &lt;a href=&quot;help:4012&quot;&gt;Genauigkeit&lt;/a&gt; (1 bis 17)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;pi e Ans ans&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;die Konstanten und das letzte Ergebnis&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Ein Argument außerhalb des Definitionsbereichs einer Funktion beendet die Auswertung mit
einer Meldung wie „Domain error (asin)“.&lt;/p&gt;

&lt;h3&gt;Bearbeiten und Zurückholen&lt;/h3&gt;
&lt;p&gt;Pfeil nach oben und nach unten blättern durch die zuvor ausgewerteten Eingaben; mit
„Eingabeverlauf behalten“ bleiben sie zwischen den Läufen erhalten. Entf entfernt einen
zurückgeholten Eintrag, der ganz markiert ist. Tab und Umschalt+Tab springen wortweise.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Variables and functions</source>
        <translation>Variablen und Funktionen</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Your own variables and functions are kept with your settings and are back at the next start.
You can have up to 64 of each. The popup menu&apos;s &lt;b&gt;Variables...&lt;/b&gt; and &lt;b&gt;Functions...&lt;/b&gt; open
the &lt;a href=&quot;help:3101&quot;&gt;variables&lt;/a&gt; and &lt;a href=&quot;help:3102&quot;&gt;functions&lt;/a&gt; editors; its
&lt;b&gt;Variables&lt;/b&gt; and &lt;b&gt;Functions&lt;/b&gt; submenus type a name into the input line (a function name
is followed by a space, and while a result is shown it goes in front of &lt;tt&gt;Ans&lt;/tt&gt;).&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;A name has 1 to 39 letters (a to z, A to Z, å ä ö ü Å Ä Ö Ü), digits and underscores, and
does not begin with a digit.&lt;/li&gt;
&lt;li&gt;A variable&apos;s definition is an expression that is evaluated once, when you define it; the
variable keeps that value.&lt;/li&gt;
&lt;li&gt;A function is declared with its parameters, &lt;tt&gt;f(x;y)&lt;/tt&gt;, and its definition is an
expression in them, &lt;tt&gt;x*y+x&lt;/tt&gt;, evaluated at each call: &lt;tt&gt;f(2;3)&lt;/tt&gt;. It takes as many
arguments as its definition uses: a function declared &lt;tt&gt;g(x;y)&lt;/tt&gt; whose definition only uses
&lt;tt&gt;x&lt;/tt&gt; takes one.&lt;/li&gt;
&lt;li&gt;The definition is kept with its parameters numbered in order, &lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;#1&lt;/tt&gt;,
&lt;tt&gt;#2&lt;/tt&gt; and so on; that is how it appears in the editor&apos;s list and in exported files.&lt;/li&gt;
&lt;li&gt;Your symbol replaces a built-in function or constant of the same name, &lt;tt&gt;pi&lt;/tt&gt;
included.&lt;/li&gt;
&lt;li&gt;A variable assigned in the input line (&lt;tt&gt;x = 5&lt;/tt&gt;) lasts for the run only and is not one of
your variables.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Symbols can also be &lt;a href=&quot;help:4020&quot;&gt;exported to and imported from&lt;/a&gt; text files.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Ihre eigenen Variablen und Funktionen werden mit Ihren Einstellungen gespeichert und sind beim
nächsten Start wieder da. Sie können von jeder Art bis zu 64 haben. &lt;b&gt;Variablen...&lt;/b&gt; und
&lt;b&gt;Funktionen...&lt;/b&gt; im Kontextmenü öffnen die Editoren für &lt;a href=&quot;help:3101&quot;&gt;Variablen&lt;/a&gt; und
&lt;a href=&quot;help:3102&quot;&gt;Funktionen&lt;/a&gt;; seine Untermenüs &lt;b&gt;Variablen&lt;/b&gt; und &lt;b&gt;Funktionen&lt;/b&gt; tippen
einen Namen in die Eingabezeile (einem Funktionsnamen folgt ein Leerzeichen, und solange ein
Ergebnis angezeigt wird, kommt er vor &lt;tt&gt;Ans&lt;/tt&gt;).&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Ein Name hat 1 bis 39 Buchstaben (a bis z, A bis Z, å ä ö ü Å Ä Ö Ü), Ziffern und
Unterstriche und beginnt nicht mit einer Ziffer.&lt;/li&gt;
&lt;li&gt;Die Definition einer Variablen ist ein Ausdruck, der einmal ausgewertet wird, wenn Sie sie
definieren; die Variable behält diesen Wert.&lt;/li&gt;
&lt;li&gt;Eine Funktion wird mit ihren Parametern deklariert, &lt;tt&gt;f(x;y)&lt;/tt&gt;, und ihre Definition ist
ein Ausdruck in ihnen, &lt;tt&gt;x*y+x&lt;/tt&gt;, der bei jedem Aufruf ausgewertet wird: &lt;tt&gt;f(2;3)&lt;/tt&gt;.
Sie nimmt so viele Argumente, wie ihre Definition verwendet: Eine als &lt;tt&gt;g(x;y)&lt;/tt&gt;
deklarierte Funktion, deren Definition nur &lt;tt&gt;x&lt;/tt&gt; verwendet, nimmt eines.&lt;/li&gt;
&lt;li&gt;Die Definition wird mit der Reihe nach nummerierten Parametern gespeichert, &lt;tt&gt;#&lt;/tt&gt;,
&lt;tt&gt;#1&lt;/tt&gt;, &lt;tt&gt;#2&lt;/tt&gt; und so weiter; so erscheint sie in der Liste des Editors und in
exportierten Dateien.&lt;/li&gt;
&lt;li&gt;Ihr Symbol ersetzt eine eingebaute Funktion oder Konstante gleichen Namens, auch
&lt;tt&gt;pi&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Eine in der Eingabezeile zugewiesene Variable (&lt;tt&gt;x = 5&lt;/tt&gt;) gilt nur für den Lauf und
gehört nicht zu Ihren Variablen.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Symbole lassen sich auch in Textdateien &lt;a href=&quot;help:4020&quot;&gt;exportieren und aus ihnen
importieren&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation>Benutzerdefinierte Variablen</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Type a name into &lt;b&gt;Declaration&lt;/b&gt; and an expression into &lt;b&gt;Definition&lt;/b&gt;, then press
&lt;b&gt;Update&lt;/b&gt;: the expression is evaluated and the variable takes its value. The dialog
closes.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Choosing or typing the name of one of your variables shows its value, in the current display
mode; &lt;b&gt;Delete&lt;/b&gt; then removes the variable and closes the dialog.&lt;/li&gt;
&lt;li&gt;Update and Delete stay greyed out until there is something to do.&lt;/li&gt;
&lt;li&gt;A declaration that is not a valid name is refused with a message, and so is a definition
that cannot be evaluated and a new name when 64 variables exist; the dialog stays open with
your text.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cancel&lt;/b&gt; or Esc closes the dialog. Every Update and Delete takes effect at once and is
kept.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
&lt;a href=&quot;help:3001&quot;&gt;Variables and functions&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Tippen Sie einen Namen in &lt;b&gt;Deklaration&lt;/b&gt; und einen Ausdruck in &lt;b&gt;Definition&lt;/b&gt; und
drücken Sie dann &lt;b&gt;Ändern&lt;/b&gt;: Der Ausdruck wird ausgewertet, und die Variable nimmt
seinen Wert an. Der Dialog schließt sich.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Wählen oder tippen Sie den Namen einer Ihrer Variablen, zeigt der Dialog ihren Wert im
aktuellen Anzeigemodus; &lt;b&gt;Löschen&lt;/b&gt; entfernt dann die Variable und schließt den Dialog.&lt;/li&gt;
&lt;li&gt;Ändern und Löschen bleiben grau, bis es etwas zu tun gibt.&lt;/li&gt;
&lt;li&gt;Eine Deklaration, die kein gültiger Name ist, wird mit einer Meldung abgewiesen, ebenso
eine Definition, die sich nicht auswerten lässt, und ein neuer Name, wenn schon 64 Variablen
bestehen; der Dialog bleibt mit Ihrem Text offen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Abbrechen&lt;/b&gt; oder Esc schließt den Dialog. Jedes Ändern und Löschen wirkt sofort
und bleibt erhalten.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab wechselt zwischen Deklaration, Definition und Abbrechen; Alt mit dem unterstrichenen
Buchstaben erreicht die übrigen: Alt+N Ändern, Alt+L Löschen, Alt+H Hilfe. Die
Eingabetaste drückt Abbrechen, die Standardschaltfläche: Der Dialog schließt sich, und Ihre
Eingabe wird nicht übernommen; drücken Sie Ändern, um sie zu behalten. In einer offenen
Liste wählt die Eingabetaste stattdessen den markierten Eintrag. Ein eingefügter Text endet an
seinem ersten Zeilenumbruch. Siehe auch &lt;a href=&quot;help:3001&quot;&gt;Variablen und Funktionen&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation>Benutzerdefinierte Funktionen</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Type a declaration such as &lt;tt&gt;f(x;y)&lt;/tt&gt; into &lt;b&gt;Declaration&lt;/b&gt; and an expression in the
parameters, such as &lt;tt&gt;x*y+x&lt;/tt&gt;, into &lt;b&gt;Definition&lt;/b&gt;, then press &lt;b&gt;Update&lt;/b&gt;. The dialog
closes.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Typing the declaration of one of your functions, with as many parameters as it takes, shows
its definition written in the parameter names you typed: with &lt;tt&gt;f(x;y)&lt;/tt&gt; defined as
&lt;tt&gt;x*y&lt;/tt&gt;, typing &lt;tt&gt;f(a;b)&lt;/tt&gt; shows &lt;tt&gt;a*b&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;The Definition list shows the stored definitions with numbered parameters (&lt;tt&gt;#&lt;/tt&gt;,
&lt;tt&gt;#1&lt;/tt&gt;, ...). Choosing one takes it over in the parameter names of your declaration;
&lt;tt&gt;?&lt;/tt&gt; stands for a parameter your declaration does not have.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Delete&lt;/b&gt; removes the function named in Declaration and closes the dialog.&lt;/li&gt;
&lt;li&gt;A declaration without parameters (&lt;tt&gt;f&lt;/tt&gt;, &lt;tt&gt;f()&lt;/tt&gt;, &lt;tt&gt;f(x;)&lt;/tt&gt;) is refused with a
message, and so is a new name when 64 functions exist; the dialog stays open.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cancel&lt;/b&gt; or Esc closes the dialog without a change.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab moves between Declaration, Definition and Cancel; Alt with the underlined letter reaches
the others: Alt+U Update, Alt+D Delete, Alt+H Help. Enter presses Cancel, the default button: the
dialog closes and what you typed is not kept; press Update to keep it. In an open list, Enter
chooses the highlighted item instead. A pasted text ends at its first line break. See also
&lt;a href=&quot;help:3001&quot;&gt;Variables and functions&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Tippen Sie eine Deklaration wie &lt;tt&gt;f(x;y)&lt;/tt&gt; in &lt;b&gt;Deklaration&lt;/b&gt; und einen Ausdruck in
den Parametern, etwa &lt;tt&gt;x*y+x&lt;/tt&gt;, in &lt;b&gt;Definition&lt;/b&gt; und drücken Sie dann
&lt;b&gt;Ändern&lt;/b&gt;. Der Dialog schließt sich.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Tippen Sie die Deklaration einer Ihrer Funktionen mit so vielen Parametern, wie sie nimmt,
zeigt der Dialog ihre Definition in den Parameternamen, die Sie getippt haben: Ist
&lt;tt&gt;f(x;y)&lt;/tt&gt; als &lt;tt&gt;x*y&lt;/tt&gt; definiert, zeigt &lt;tt&gt;f(a;b)&lt;/tt&gt; den Text &lt;tt&gt;a*b&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Die Liste Definition zeigt die gespeicherten Definitionen mit nummerierten Parametern
(&lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;#1&lt;/tt&gt;, ...). Eine gewählte wird in die Parameternamen Ihrer Deklaration
übertragen; &lt;tt&gt;?&lt;/tt&gt; steht für einen Parameter, den Ihre Deklaration nicht hat.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Löschen&lt;/b&gt; entfernt die in Deklaration genannte Funktion und schließt den Dialog.&lt;/li&gt;
&lt;li&gt;Eine Deklaration ohne Parameter (&lt;tt&gt;f&lt;/tt&gt;, &lt;tt&gt;f()&lt;/tt&gt;, &lt;tt&gt;f(x;)&lt;/tt&gt;) wird mit einer
Meldung abgewiesen, ebenso ein neuer Name, wenn schon 64 Funktionen bestehen; der Dialog bleibt
offen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Abbrechen&lt;/b&gt; oder Esc schließt den Dialog ohne Änderung.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab wechselt zwischen Deklaration, Definition und Abbrechen; Alt mit dem unterstrichenen
Buchstaben erreicht die übrigen: Alt+N Ändern, Alt+L Löschen, Alt+H Hilfe. Die
Eingabetaste drückt Abbrechen, die Standardschaltfläche: Der Dialog schließt sich, und Ihre
Eingabe wird nicht übernommen; drücken Sie Ändern, um sie zu behalten. In einer offenen
Liste wählt die Eingabetaste stattdessen den markierten Eintrag. Ein eingefügter Text endet an
seinem ersten Zeilenumbruch. Siehe auch &lt;a href=&quot;help:3001&quot;&gt;Variablen und Funktionen&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Display modes</source>
        <translation>Anzeigemodi</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The display mode says how a result is written. Choose it from the popup menu over the result
line or over the keypad; the answer shown is redrawn at once. Examples with precision 12:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;as many significant digits as the precision, exponent form for
very large and very small values: &lt;tt&gt;0.333333333333&lt;/tt&gt;, &lt;tt&gt;1E+12&lt;/tt&gt;,
&lt;tt&gt;1E-05&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scientific&lt;/b&gt;&lt;/td&gt;&lt;td&gt;one digit before the point and an exponent:
&lt;tt&gt;1.23456780000E+04&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Engineering&lt;/b&gt;&lt;/td&gt;&lt;td&gt;an exponent that is a multiple of 3:
&lt;tt&gt;12.345678E+003&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Fixed point&lt;/b&gt;&lt;/td&gt;&lt;td&gt;precision minus one decimals: &lt;tt&gt;0.33333333333&lt;/tt&gt;; from
1E16 on &quot;Too big for notation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sexagesimal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;degrees (or hours), minutes and seconds: 1.5 is
&lt;tt&gt;1:30:00&lt;/tt&gt;, 2.345 is &lt;tt&gt;2:20:42&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Base&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the integer part in the chosen &lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt;; a
negative value as its 32-bit two&apos;s complement; beyond 4294967295 &quot;Too big for
notation&quot;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The decimal point is written with the decimal sign of the chosen
&lt;a href=&quot;help:4100&quot;&gt;standard&lt;/a&gt;. See also &lt;a href=&quot;help:4012&quot;&gt;Precision&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Der Anzeigemodus bestimmt, wie ein Ergebnis geschrieben wird. Wählen Sie ihn im Kontextmenü
über der Ergebniszeile oder über dem Tastenfeld; das angezeigte Ergebnis wird sofort neu
geschrieben. Beispiele mit Genauigkeit 12:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;so viele signifikante Stellen wie die Genauigkeit,
Exponentialschreibweise für sehr große und sehr kleine Werte: &lt;tt&gt;0.333333333333&lt;/tt&gt;,
&lt;tt&gt;1E+12&lt;/tt&gt;, &lt;tt&gt;1E-05&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Wissenschaftlich&lt;/b&gt;&lt;/td&gt;&lt;td&gt;eine Stelle vor dem Komma und ein Exponent:
&lt;tt&gt;1.23456780000E+04&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Technisch&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ein Exponent, der ein Vielfaches von 3 ist:
&lt;tt&gt;12.345678E+003&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Festkomma&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Genauigkeit minus eins Nachkommastellen:
&lt;tt&gt;0.33333333333&lt;/tt&gt;; ab 1E16 „Too big for notation“&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sexagesimal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Grad (oder Stunden), Minuten und Sekunden: 1,5 ist
&lt;tt&gt;1:30:00&lt;/tt&gt;, 2,345 ist &lt;tt&gt;2:20:42&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Basis&lt;/b&gt;&lt;/td&gt;&lt;td&gt;der ganzzahlige Teil in der gewählten
&lt;a href=&quot;help:4014&quot;&gt;Basis&lt;/a&gt;; ein negativer Wert als sein 32-Bit-Zweierkomplement; über
4294967295 „Too big for notation“&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Das Dezimalzeichen ist das des gewählten &lt;a href=&quot;help:4100&quot;&gt;Standards&lt;/a&gt;. Siehe auch
&lt;a href=&quot;help:4012&quot;&gt;Genauigkeit&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The &lt;b&gt;Precision&lt;/b&gt; submenu sets the number of significant digits of a result, from 1 to 15;
the function &lt;tt&gt;prec n&lt;/tt&gt; sets it from 1 to 17. The current precision carries the check
mark. It applies to the &lt;a href=&quot;help:4011&quot;&gt;display modes&lt;/a&gt; as follows:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Normal: that many significant digits, trailing zeros dropped.&lt;/li&gt;
&lt;li&gt;Scientific: that many digits in all, trailing zeros kept.&lt;/li&gt;
&lt;li&gt;Engineering: that many digits, but at least 3.&lt;/li&gt;
&lt;li&gt;Fixed point: one decimal fewer than the precision.&lt;/li&gt;
&lt;li&gt;Sexagesimal and Base do not use it.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The precision also decides how values are written when symbols are
&lt;a href=&quot;help:4020&quot;&gt;exported&lt;/a&gt;. It is kept with &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Das Untermenü &lt;b&gt;Genauigkeit&lt;/b&gt; setzt die Zahl der signifikanten Stellen eines Ergebnisses
von 1 bis 15; die Funktion &lt;tt&gt;prec n&lt;/tt&gt; setzt sie von 1 bis 17. Die aktuelle Genauigkeit
trägt das Häkchen. Sie wirkt so auf die &lt;a href=&quot;help:4011&quot;&gt;Anzeigemodi&lt;/a&gt;:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Normal: so viele signifikante Stellen, ohne Nullen am Ende.&lt;/li&gt;
&lt;li&gt;Wissenschaftlich: so viele Stellen insgesamt, mit Nullen am Ende.&lt;/li&gt;
&lt;li&gt;Technisch: so viele Stellen, mindestens aber 3.&lt;/li&gt;
&lt;li&gt;Festkomma: eine Nachkommastelle weniger als die Genauigkeit.&lt;/li&gt;
&lt;li&gt;Sexagesimal und Basis verwenden sie nicht.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Die Genauigkeit bestimmt auch, wie Werte beim &lt;a href=&quot;help:4020&quot;&gt;Exportieren&lt;/a&gt; von
Symbolen geschrieben werden. Sie wird mit &lt;a href=&quot;help:4019&quot;&gt;Einstellungen speichern&lt;/a&gt;
behalten.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Angle units</source>
        <translation>Winkeleinheiten</translation>
    </message>
    <message>
        <source>
&lt;p&gt;Choose &lt;b&gt;Radians (rad)&lt;/b&gt;, &lt;b&gt;Degrees (deg)&lt;/b&gt; or &lt;b&gt;Grads (gon)&lt;/b&gt; from the popup menu
over the input line or over the keypad. The unit applies to the trigonometric functions and
their inverses, and in this calculator to the hyperbolic functions and their inverses as
well. A full turn is 2·pi, 360 or 400.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Angles at the exact multiples of a quarter turn give exact results: in degrees
&lt;tt&gt;sin 180&lt;/tt&gt; and &lt;tt&gt;cos 90&lt;/tt&gt; are 0, and &lt;tt&gt;tan 90&lt;/tt&gt; is a domain error instead of a
huge number.&lt;/li&gt;
&lt;li&gt;Angles of a full turn or more are reduced first: &lt;tt&gt;sin 390&lt;/tt&gt; is 0.5 in degrees.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The unit is kept with &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Wählen Sie &lt;b&gt;Bogenmaß (rad)&lt;/b&gt;, &lt;b&gt;Grad (deg)&lt;/b&gt; oder &lt;b&gt;Neugrad (gon)&lt;/b&gt; im Kontextmenü
über der Eingabezeile oder über dem Tastenfeld. Die Einheit gilt für die trigonometrischen
Funktionen und ihre Umkehrungen und in diesem Rechner auch für die Hyperbelfunktionen und ihre
Umkehrungen. Eine volle Umdrehung ist 2·pi, 360 oder 400.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Winkel bei genauen Vielfachen einer Vierteldrehung ergeben genaue Ergebnisse: In Grad sind
&lt;tt&gt;sin 180&lt;/tt&gt; und &lt;tt&gt;cos 90&lt;/tt&gt; gleich 0, und &lt;tt&gt;tan 90&lt;/tt&gt; ist ein Definitionsfehler
statt einer riesigen Zahl.&lt;/li&gt;
&lt;li&gt;Winkel von einer vollen Umdrehung oder mehr werden zuerst reduziert: &lt;tt&gt;sin 390&lt;/tt&gt; ist in
Grad 0,5.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Die Einheit wird mit &lt;a href=&quot;help:4019&quot;&gt;Einstellungen speichern&lt;/a&gt; behalten.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Number bases</source>
        <translation>Zahlenbasen</translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Binary&lt;/b&gt;, &lt;b&gt;Octal&lt;/b&gt;, &lt;b&gt;Decimal&lt;/b&gt; and &lt;b&gt;Hexadecimal&lt;/b&gt; in the popup menu choose the
base in which numbers without a prefix are read, and switch the display to the
&lt;a href=&quot;help:4011&quot;&gt;Base&lt;/a&gt; mode in that base. The key of the chosen base (bin, oct, dec or
hex in the extended pane) is marked.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;A prefix reads a single number in another base: &lt;tt&gt;0b&lt;/tt&gt; binary, &lt;tt&gt;0o&lt;/tt&gt; octal,
&lt;tt&gt;0d&lt;/tt&gt; decimal, &lt;tt&gt;0h&lt;/tt&gt; or &lt;tt&gt;0x&lt;/tt&gt; hexadecimal. In hexadecimal, &lt;tt&gt;0b&lt;/tt&gt; and
&lt;tt&gt;0d&lt;/tt&gt; are still prefixes.&lt;/li&gt;
&lt;li&gt;The Base display shows the integer part only; a negative value appears as its 32-bit two&apos;s
complement (-1 is &lt;tt&gt;FFFFFFFF&lt;/tt&gt;).&lt;/li&gt;
&lt;li&gt;The keys &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; and &lt;b&gt;hex&lt;/b&gt; show the value once in their base
and leave the mode as it was.&lt;/li&gt;
&lt;li&gt;Definitions of your functions are always read in decimal.&lt;/li&gt;
&lt;li&gt;The operators &lt;tt&gt;%&lt;/tt&gt;, &lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt; and &lt;tt&gt;~&lt;/tt&gt; work on the
integer parts (see &lt;a href=&quot;help:2001&quot;&gt;The input line&lt;/a&gt;).&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;p&gt;&lt;b&gt;Binär&lt;/b&gt;, &lt;b&gt;Oktal&lt;/b&gt;, &lt;b&gt;Dezimal&lt;/b&gt; und &lt;b&gt;Hexadezimal&lt;/b&gt; im Kontextmenü wählen die
Basis, in der Zahlen ohne Präfix gelesen werden, und schalten die Anzeige in den Modus
&lt;a href=&quot;help:4011&quot;&gt;Basis&lt;/a&gt; mit dieser Basis. Die Taste der gewählten Basis (bin, oct, dec oder
hex im erweiterten Bereich) ist markiert.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Ein Präfix liest eine einzelne Zahl in einer anderen Basis: &lt;tt&gt;0b&lt;/tt&gt; binär, &lt;tt&gt;0o&lt;/tt&gt;
oktal, &lt;tt&gt;0d&lt;/tt&gt; dezimal, &lt;tt&gt;0h&lt;/tt&gt; oder &lt;tt&gt;0x&lt;/tt&gt; hexadezimal. Auch in hexadezimal sind
&lt;tt&gt;0b&lt;/tt&gt; und &lt;tt&gt;0d&lt;/tt&gt; Präfixe.&lt;/li&gt;
&lt;li&gt;Die Anzeige Basis zeigt nur den ganzzahligen Teil; ein negativer Wert erscheint als sein
32-Bit-Zweierkomplement (-1 ist &lt;tt&gt;FFFFFFFF&lt;/tt&gt;).&lt;/li&gt;
&lt;li&gt;Die Tasten &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; und &lt;b&gt;hex&lt;/b&gt; zeigen den Wert einmal in ihrer
Basis und lassen den Modus, wie er war.&lt;/li&gt;
&lt;li&gt;Definitionen Ihrer Funktionen werden immer dezimal gelesen.&lt;/li&gt;
&lt;li&gt;Die Operatoren &lt;tt&gt;%&lt;/tt&gt;, &lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt; und &lt;tt&gt;~&lt;/tt&gt; wirken auf
die ganzzahligen Teile (siehe &lt;a href=&quot;help:2001&quot;&gt;Die Eingabezeile&lt;/a&gt;).&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Save settings&lt;/b&gt; keeps the calculator mode (display mode, base, angle unit and
precision) and the layout (extended pane open or closed, keypad folded or not, and the window
position) for the next start. The mode is kept only by this command.&lt;/p&gt;
&lt;p&gt;The layout is also kept when the calculator closes, unless the &lt;a href=&quot;help:4100&quot;&gt;Initial
window&lt;/a&gt; option is &quot;At saved position&quot;; with &quot;At mouse pointer&quot; the window position is not
kept at all.&lt;/p&gt;

&lt;h3&gt;Where settings live&lt;/h3&gt;
&lt;p&gt;Settings, options, your symbols and the last answer are kept in the profile
&lt;tt&gt;tallypad.ini&lt;/tt&gt; in the home directory: the directory named by the environment variable
&lt;tt&gt;TALLYPAD_HOME&lt;/tt&gt; if it exists, otherwise &lt;tt&gt;.tallypad&lt;/tt&gt; in your home directory if it
exists, otherwise your home directory if the profile is already there, otherwise
&lt;tt&gt;tallypad&lt;/tt&gt; in your configuration directory (&lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;, by default
&lt;tt&gt;~/.config&lt;/tt&gt;). The input history file &lt;tt&gt;tallypad.his&lt;/tt&gt; lies beside the profile.&lt;/p&gt;
&lt;p&gt;The calculator also takes these command-line switches:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/ini NAME&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;another profile file name in the home directory&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;help:4020&quot;&gt;imports a symbol file&lt;/a&gt; at start&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/nosplash&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;starts without the &lt;a href=&quot;help:6001&quot;&gt;product
information&lt;/a&gt; window&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noicon&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;keeps the default window icon&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noanim&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;switches the button animation off while no options are
stored&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>
&lt;p&gt;&lt;b&gt;Einstellungen speichern&lt;/b&gt; behält den Rechenmodus (Anzeigemodus, Basis, Winkeleinheit und
Genauigkeit) und die Anordnung (erweiterter Bereich offen oder geschlossen, Tastenfeld
eingeklappt oder nicht und die Fensterposition) für den nächsten Start. Den Modus behält nur
dieser Befehl.&lt;/p&gt;
&lt;p&gt;Die Anordnung wird auch beim Schließen des Rechners behalten, außer wenn die Option
&lt;a href=&quot;help:4100&quot;&gt;Fenster beim Start&lt;/a&gt; auf „An gespeicherter Position“ steht; mit „Am
Mauszeiger“ wird die Fensterposition gar nicht behalten.&lt;/p&gt;

&lt;h3&gt;Wo die Einstellungen liegen&lt;/h3&gt;
&lt;p&gt;Einstellungen, Optionen, Ihre Symbole und das letzte Ergebnis stehen im Profil
&lt;tt&gt;tallypad.ini&lt;/tt&gt; im Stammverzeichnis des Programms: dem Verzeichnis aus der
Umgebungsvariablen &lt;tt&gt;TALLYPAD_HOME&lt;/tt&gt;, wenn es existiert, sonst &lt;tt&gt;.tallypad&lt;/tt&gt; in Ihrem
Benutzerverzeichnis, wenn es existiert, sonst Ihrem Benutzerverzeichnis, wenn das Profil schon
dort liegt, sonst &lt;tt&gt;tallypad&lt;/tt&gt; in Ihrem Konfigurationsverzeichnis
(&lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;, standardmäßig &lt;tt&gt;~/.config&lt;/tt&gt;). Die Datei des Eingabeverlaufs
&lt;tt&gt;tallypad.his&lt;/tt&gt; liegt neben dem Profil.&lt;/p&gt;
&lt;p&gt;Der Rechner nimmt außerdem diese Schalter der Befehlszeile an:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/ini NAME&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;ein anderer Name der Profildatei im Stammverzeichnis&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;help:4020&quot;&gt;importiert eine Symboldatei&lt;/a&gt; beim
Start&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/nosplash&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;startet ohne das Fenster
&lt;a href=&quot;help:6001&quot;&gt;Produktinformation&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noicon&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;behält das Standardsymbol des Fensters&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noanim&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;schaltet die Tastenanimation aus, solange keine Optionen
gespeichert sind&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>Importing and exporting symbols</source>
        <translation>Symbole importieren und exportieren</translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Export symbols...&lt;/b&gt; writes all your &lt;a href=&quot;help:3001&quot;&gt;variables and functions&lt;/a&gt; to a
text file, one per line; &lt;b&gt;Import symbols...&lt;/b&gt; reads such a file and defines its symbols.
Both ask for the file name; the first time they propose &lt;tt&gt;symbols.txt&lt;/tt&gt;, afterwards the
file chosen last.&lt;/p&gt;

&lt;h3&gt;The file&lt;/h3&gt;
&lt;p&gt;First the variables, then the functions:&lt;/p&gt;
&lt;pre&gt;r= 2
f(x;y)= #*#1+#&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;A variable is written with its value in the current display mode, precision and number
standard, so it keeps only as many digits as the precision shows. A mode whose text would not
read back as the same number, such as Base, writes the value in Normal instead.&lt;/li&gt;
&lt;li&gt;A function is written with its declared parameters and its definition with numbered
parameters. On import the definition may use either the numbers or the parameter names:
&lt;tt&gt;f(x;y)= x*y+x&lt;/tt&gt; reads the same.&lt;/li&gt;
&lt;li&gt;The &lt;tt&gt;=&lt;/tt&gt; and the blanks are optional: &lt;tt&gt;r = 2*pi&lt;/tt&gt;, &lt;tt&gt;r=2*pi&lt;/tt&gt; and
&lt;tt&gt;r 2*pi&lt;/tt&gt; are alike. A variable&apos;s definition is evaluated when its line is read, so it may
use the lines before it.&lt;/li&gt;
&lt;li&gt;Lines that do not begin with a name, for example empty lines or lines that begin with
&lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;;&lt;/tt&gt; or a digit, are skipped and can serve as comments.&lt;/li&gt;
&lt;li&gt;A function line without its &lt;tt&gt;)&lt;/tt&gt; ends the import as the end of the file would.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;An import that fails at a line shows a message; the lines before it stay defined for the
run, but nothing is kept for the next start. A file without any symbol line also fails. The
file can be given at start with the switch &lt;tt&gt;/import&lt;/tt&gt;.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;&lt;b&gt;Symbole exportieren...&lt;/b&gt; schreibt alle Ihre &lt;a href=&quot;help:3001&quot;&gt;Variablen und
Funktionen&lt;/a&gt; in eine Textdatei, eines je Zeile; &lt;b&gt;Symbole importieren...&lt;/b&gt; liest eine solche
Datei und definiert ihre Symbole. Beide fragen nach dem Dateinamen; beim ersten Mal schlagen sie
&lt;tt&gt;symbols.txt&lt;/tt&gt; vor, danach die zuletzt gewählte Datei.&lt;/p&gt;

&lt;h3&gt;Die Datei&lt;/h3&gt;
&lt;p&gt;Zuerst die Variablen, dann die Funktionen:&lt;/p&gt;
&lt;pre&gt;r= 2
f(x;y)= #*#1+#&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;Eine Variable wird mit ihrem Wert im aktuellen Anzeigemodus, in der aktuellen Genauigkeit und
im aktuellen Zahlenstandard geschrieben; sie behält also nur so viele Stellen, wie die
Genauigkeit zeigt. Ein Modus, dessen Text nicht als dieselbe Zahl zurückgelesen würde, etwa
Basis, schreibt den Wert stattdessen in Normal.&lt;/li&gt;
&lt;li&gt;Eine Funktion wird mit ihren deklarierten Parametern und ihrer Definition mit nummerierten
Parametern geschrieben. Beim Import darf die Definition die Nummern oder die Parameternamen
verwenden: &lt;tt&gt;f(x;y)= x*y+x&lt;/tt&gt; liest sich genauso.&lt;/li&gt;
&lt;li&gt;Das &lt;tt&gt;=&lt;/tt&gt; und die Leerzeichen sind freiwillig: &lt;tt&gt;r = 2*pi&lt;/tt&gt;, &lt;tt&gt;r=2*pi&lt;/tt&gt; und
&lt;tt&gt;r 2*pi&lt;/tt&gt; sind gleich. Die Definition einer Variablen wird ausgewertet, wenn ihre Zeile
gelesen wird, sie darf also die Zeilen davor verwenden.&lt;/li&gt;
&lt;li&gt;Zeilen, die nicht mit einem Namen beginnen, etwa leere Zeilen oder Zeilen, die mit
&lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;;&lt;/tt&gt; oder einer Ziffer beginnen, werden übersprungen und können als Kommentare
dienen.&lt;/li&gt;
&lt;li&gt;Eine Funktionszeile ohne ihre &lt;tt&gt;)&lt;/tt&gt; beendet den Import, wie es das Dateiende täte.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Ein Import, der an einer Zeile scheitert, zeigt eine Meldung; die Zeilen davor bleiben für den
Lauf definiert, aber nichts wird für den nächsten Start behalten. Eine Datei ohne jede
Symbolzeile scheitert ebenfalls. Die Datei kann beim Start mit dem Schalter &lt;tt&gt;/import&lt;/tt&gt;
angegeben werden.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The Options dialog sets how the calculator writes numbers and behaves. &lt;b&gt;OK&lt;/b&gt; keeps the
options, &lt;b&gt;Cancel&lt;/b&gt; or Esc leaves them as they were. Tab moves to each group of round buttons
at its chosen button, to each check box and to the buttons; the arrow keys change the choice
within a group of round buttons, and Space checks or clears a box. Enter presses OK.&lt;/p&gt;

&lt;h3&gt;Standard&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;PM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign, × and ÷&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ISO 31-0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a decimal comma or point (the national one, a comma when it is
neither), · after a comma or × after a point, and /&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ASCII&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign, * and /&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The national decimal sign is the one of your numeric locale. The standard gives the keypad its
decimal, multiplication and division keys, the signs typed for &lt;tt&gt;*&lt;/tt&gt; and &lt;tt&gt;/&lt;/tt&gt;, and the
decimal sign of results. Input in any of the standards is understood, whichever is chosen;
definitions of your symbols are kept in one form and shown in the current standard.&lt;/p&gt;

&lt;h3&gt;Initial window&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;At mouse pointer&lt;/b&gt;: the window opens at the mouse pointer; its position is not kept.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;At last position&lt;/b&gt;: it opens where it was when the calculator last closed.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;At saved position&lt;/b&gt;: it opens where it was at the last
&lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Power options&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Dynamic EXE button&lt;/b&gt;: EXE while a result is shown evaluates the last input again; after
&lt;tt&gt;Ans*2&lt;/tt&gt; each EXE doubles the answer. Off, EXE then does nothing.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy result to clipboard&lt;/b&gt;: each result shown is also put on the clipboard, as
shown.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Force ISO compliance&lt;/b&gt;: only ISO signs are accepted: × or · to multiply and / to
divide (&lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; and ÷ are refused), a number must not begin with its decimal
sign, and &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; and the base prefixes work only in a base other than decimal or
in the Base display. It selects &quot;ISO 31-0&quot; and greys out the other standards.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Input options&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Num lock sensitivity&lt;/b&gt;: the number pad&apos;s digits and decimal key press the keypad only
while Num Lock is on; otherwise they move the caret and step through the history. The pad&apos;s
operators and Enter always act.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Button animation&lt;/b&gt;: a key typed on the keyboard shows its keypad button pressed while
the key is held, and acts when it is released.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Persistent input history&lt;/b&gt;: the input history is kept in &lt;tt&gt;tallypad.his&lt;/tt&gt; between
runs. Switching it off deletes the file.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;p&gt;Der Dialog Optionen legt fest, wie der Rechner Zahlen schreibt und sich verhält. &lt;b&gt;OK&lt;/b&gt;
übernimmt die Optionen, &lt;b&gt;Abbrechen&lt;/b&gt; oder Esc lässt sie, wie sie waren. Tab springt zu jeder
Gruppe von Optionsfeldern auf ihr gewähltes Feld, zu jedem Kontrollkästchen und zu den
Schaltflächen; die Pfeiltasten ändern die Wahl innerhalb einer Gruppe von Optionsfeldern, und
die Leertaste setzt oder löscht ein Häkchen. Die Eingabetaste drückt OK.&lt;/p&gt;

&lt;h3&gt;Standard&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;PM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;das nationale Dezimalzeichen, × und ÷&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ISO 31-0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ein Dezimalkomma oder -punkt (der nationale, ein Komma, wenn er
keines von beiden ist), · nach einem Komma oder × nach einem Punkt, und /&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ASCII&lt;/b&gt;&lt;/td&gt;&lt;td&gt;das nationale Dezimalzeichen, * und /&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Das nationale Dezimalzeichen ist das Ihres Zahlenformats. Der Standard gibt dem Tastenfeld
seine Dezimal-, Mal- und Geteilttaste, die für &lt;tt&gt;*&lt;/tt&gt; und &lt;tt&gt;/&lt;/tt&gt; getippten Zeichen und
das Dezimalzeichen der Ergebnisse. Eingaben in jedem der Standards werden verstanden, gleich
welcher gewählt ist; Definitionen Ihrer Symbole werden in einer Form gespeichert und im aktuellen
Standard gezeigt.&lt;/p&gt;

&lt;h3&gt;Fenster beim Start&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Am Mauszeiger&lt;/b&gt;: Das Fenster öffnet sich am Mauszeiger; seine Position wird nicht
behalten.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;An letzter Position&lt;/b&gt;: Es öffnet sich dort, wo es beim letzten Schließen des Rechners
war.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;An gespeicherter Position&lt;/b&gt;: Es öffnet sich dort, wo es beim letzten
&lt;a href=&quot;help:4019&quot;&gt;Einstellungen speichern&lt;/a&gt; war.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Erweiterte Optionen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Dynamische EXE-Taste&lt;/b&gt;: EXE wertet, solange ein Ergebnis angezeigt wird, die letzte
Eingabe erneut aus; nach &lt;tt&gt;Ans*2&lt;/tt&gt; verdoppelt jedes EXE das Ergebnis. Ausgeschaltet tut EXE
dann nichts.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ergebnis in Zwischenablage&lt;/b&gt;: Jedes angezeigte Ergebnis kommt auch in die
Zwischenablage, so wie es angezeigt wird.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;ISO-Konformität erzwingen&lt;/b&gt;: Nur ISO-Zeichen werden angenommen: × oder · zum
Multiplizieren und / zum Dividieren (&lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; und ÷ werden abgewiesen), eine Zahl
darf nicht mit ihrem Dezimalzeichen beginnen, und &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; sowie die Basispräfixe
wirken nur in einer anderen Basis als dezimal oder in der Anzeige Basis. Die Option wählt
„ISO 31-0“ und graut die anderen Standards aus.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Eingabeoptionen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Num-Taste beachten&lt;/b&gt;: Ziffern und Dezimaltaste des Ziffernblocks drücken das Tastenfeld
nur bei eingeschalteter Num-Taste; sonst bewegen sie die Einfügemarke und blättern im Verlauf.
Die Operatoren des Ziffernblocks und seine Eingabetaste wirken immer.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tastenanimation&lt;/b&gt;: Eine auf der Tastatur getippte Taste zeigt ihre Taste im Tastenfeld
gedrückt, solange sie gehalten wird, und wirkt beim Loslassen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Eingabeverlauf behalten&lt;/b&gt;: Der Eingabeverlauf wird zwischen den Läufen in
&lt;tt&gt;tallypad.his&lt;/tt&gt; behalten. Ausschalten löscht die Datei.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The product information box shows the program&apos;s name, its version and its stage. The same
box, without its OK button, shows the progress of the start; the switch &lt;tt&gt;/nosplash&lt;/tt&gt;
starts without it. OK, Enter or Esc closes the box.&lt;/p&gt;
&lt;p&gt;See the &lt;a href=&quot;help:1001&quot;&gt;Introduction&lt;/a&gt; for how to use the calculator.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;Das Fenster Produktinformation zeigt den Namen des Programms, seine Version und seinen
Entwicklungsstand. Dasselbe Fenster zeigt ohne seine Schaltfläche OK den Fortschritt des Starts;
der Schalter &lt;tt&gt;/nosplash&lt;/tt&gt; startet ohne es. OK, die Eingabetaste oder Esc schließt das
Fenster.&lt;/p&gt;
&lt;p&gt;Wie Sie den Rechner benutzen, steht in der &lt;a href=&quot;help:1001&quot;&gt;Einführung&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>TallyPad Help</source>
        <translation>TallyPad-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>
&lt;p&gt;TallyPad is a scientific calculator. Its window has a display of one line at the top and a
keypad below it. You type or click an expression into the &lt;b&gt;input line&lt;/b&gt; and press
&lt;b&gt;EXE&lt;/b&gt; or Enter; the value then takes the input line&apos;s place in the &lt;b&gt;result line&lt;/b&gt;.
Typing a letter or a digit starts a new expression, while an operator such as
&lt;tt&gt;+&lt;/tt&gt; continues the calculation from the answer: the input line then reads
&lt;tt&gt;Ans+&lt;/tt&gt;. See &lt;a href=&quot;help:2001&quot;&gt;The input line&lt;/a&gt; for what you can type.&lt;/p&gt;

&lt;h3&gt;The window&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;F11&lt;/b&gt;, or a double click on a free spot of the window, opens and closes the extended
pane at the left: base keys, hexadecimal digits, word and line movement and more
functions. The window grows to the left; its right edge stays where it is.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F12&lt;/b&gt; folds the keypad away, leaving only the display line, and brings it back.&lt;/li&gt;
&lt;li&gt;Drag the window by any free spot of its surface.&lt;/li&gt;
&lt;li&gt;The right mouse button, the context-menu key or Shift+F10 opens the popup menu; walk it
with the arrow keys, choose with Enter, close it with Esc. Over the input line
it offers the &lt;a href=&quot;help:4014&quot;&gt;bases&lt;/a&gt;, the &lt;a href=&quot;help:4013&quot;&gt;angle units&lt;/a&gt;, your
&lt;a href=&quot;help:3001&quot;&gt;variables and functions&lt;/a&gt; and the clipboard; over the result line the
&lt;a href=&quot;help:4011&quot;&gt;display modes&lt;/a&gt;, the &lt;a href=&quot;help:4012&quot;&gt;precision&lt;/a&gt;, your symbols
and the clipboard; anywhere else the modes, bases, angle units, precision and the two
symbol editors.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;TallyPad&lt;/b&gt; menu of the menu bar (Alt+T) holds
&lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;, &lt;a href=&quot;help:4020&quot;&gt;Import symbols and Export
symbols&lt;/a&gt;, the &lt;a href=&quot;help:4030&quot;&gt;Plot&lt;/a&gt; window, &lt;a href=&quot;help:4100&quot;&gt;Options&lt;/a&gt;, this introduction, the
&lt;a href=&quot;help:contents&quot;&gt;help contents&lt;/a&gt; and &lt;a href=&quot;help:6001&quot;&gt;Product
information&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; shows help for what has the focus, or for the highlighted menu item.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Keys&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Enter, number-pad Enter&lt;/td&gt;&lt;td&gt;EXE: evaluate the input line&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;AC: clear the input line (also clears an error)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copies the result as the result line shows it, or the selected part of
the input line&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+X, Ctrl+V&lt;/td&gt;&lt;td&gt;cut the selection, paste; a pasted line break becomes the
statement separator &lt;tt&gt;;&lt;/tt&gt;, a pasted tab a blank&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;closes the calculator, as its Close command does&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Backspace&lt;/td&gt;&lt;td&gt;deletes the character before the caret; while a result or an error is
shown, brings the last expression back for editing, with the caret at the error&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Delete&lt;/td&gt;&lt;td&gt;DEL: deletes the character at the caret, or the recalled history entry
when it is wholly selected; while a result is shown, deletes that result from the result
history. Shift+Delete cuts.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Up, Down&lt;/td&gt;&lt;td&gt;step through the input history (older, newer); while a result is shown,
through the result history&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Left, Right&lt;/td&gt;&lt;td&gt;move the caret; while a result is shown, bring the last expression back
with the caret at its end (Left) or its start (Right)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Shift+Tab&lt;/td&gt;&lt;td&gt;move the caret one word right or left&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;the key left of 1&lt;/td&gt;&lt;td&gt;types the power operator &lt;tt&gt;^&lt;/tt&gt; (the x^y key)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;number pad&lt;/td&gt;&lt;td&gt;presses the matching keypad buttons; see
&lt;a href=&quot;help:4100&quot;&gt;Num lock sensitivity&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; and &lt;tt&gt;/&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;type the multiplication and division signs of the
chosen &lt;a href=&quot;help:4100&quot;&gt;standard&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;The keypad&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;inv&lt;/b&gt; and &lt;b&gt;hyp&lt;/b&gt; change the next function key: inv sin types &lt;tt&gt;asin&lt;/tt&gt;, hyp sin
&lt;tt&gt;sinh&lt;/tt&gt;, both &lt;tt&gt;asinh&lt;/tt&gt;; inv turns x^2, x^3 and x^y into &lt;tt&gt;sqrt&lt;/tt&gt;,
&lt;tt&gt;cbrt&lt;/tt&gt; and &lt;tt&gt;root( ; )&lt;/tt&gt;, ln into &lt;tt&gt;exp&lt;/tt&gt;, lg into &lt;tt&gt;pow10&lt;/tt&gt; and lb
into &lt;tt&gt;pow2&lt;/tt&gt;. They stay on through EXE and go off after the next key.&lt;/li&gt;
&lt;li&gt;While a result is shown, a function key puts its name in front of the answer:
&lt;tt&gt;sqrt Ans&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;The arrow buttons do what the arrow keys do; DEL and AC do what Delete and Esc do.&lt;/li&gt;
&lt;li&gt;In the pane, &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; and &lt;b&gt;hex&lt;/b&gt; show the value once in that base
without changing the display mode; &lt;b&gt;b o d h&lt;/b&gt; type the base prefixes &lt;tt&gt;0b 0o 0d 0h&lt;/tt&gt;;
&lt;b&gt;A&lt;/b&gt; to &lt;b&gt;F&lt;/b&gt; are hexadecimal digits; &lt;b&gt;[ ]&lt;/b&gt; types a space.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Results and errors&lt;/h3&gt;
&lt;p&gt;Every value becomes the answer &lt;tt&gt;Ans&lt;/tt&gt; (also &lt;tt&gt;ans&lt;/tt&gt;) and is added to the result
history, which &lt;tt&gt;hist(n)&lt;/tt&gt; reads: &lt;tt&gt;hist 0&lt;/tt&gt; is the oldest result. Stepping past the
oldest or newest result shows &amp;lt;No More Results&amp;gt;; one more step starts again at the
other end.&lt;/p&gt;
&lt;p&gt;An error shows in red in the result line. Until you press AC (or Esc) or Backspace, other
keys and menu commands are ignored. Backspace brings the expression back with the caret where
the error was found.&lt;/p&gt;
&lt;p&gt;The mode, layout and window position are kept by &lt;a href=&quot;help:4019&quot;&gt;Save settings&lt;/a&gt;; the
options when the Options dialog ends with OK; your symbols whenever they change.&lt;/p&gt;

&lt;h3&gt;The terminal calculator&lt;/h3&gt;
&lt;p&gt;&lt;tt&gt;tallypad-cli&lt;/tt&gt; is the same calculator for a terminal. It evaluates each expression
given on its command line, or each line of its standard input, as EXE does, and prints each
value on a line of its own. Options come before the expressions (&lt;tt&gt;--&lt;/tt&gt; ends them):&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--angle rad|deg|grad&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;angle unit (radians at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--mode normal|scientific|engineering|fixed|sexagesimal|base&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;display
mode&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--base 2|8|10|16&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;parse and display base, with the Base display&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--precision N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;precision, 1 to 17 (12 at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--results N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;keeps the newest N results, 0 for all (10000 at first);
&lt;tt&gt;hist 0&lt;/tt&gt; is then the oldest result kept&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--standard pm|iso|ascii&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;number standard&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--decimal C&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the national decimal sign (the locale&apos;s at first)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--force-iso&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;force ISO compliance&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--positions&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;put the error position and a tab in front of error
lines&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--ini NAME&lt;/tt&gt;, &lt;tt&gt;--no-profile&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the profile file to read, or none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-f FILE&lt;/tt&gt;, &lt;tt&gt;--file FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;evaluates each line of the file at
that place of the list; &lt;tt&gt;-f -&lt;/tt&gt; reads standard input there&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;declares the symbols of a symbol file for this run
only&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--export FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;writes the user symbols to a file after the inputs&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-h&lt;/tt&gt;, &lt;tt&gt;--help&lt;/tt&gt;, &lt;tt&gt;-V&lt;/tt&gt;, &lt;tt&gt;--version&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;the option list,
the version&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The exit status is 0 when every input succeeded, 1 when any failed, 2 for a wrong
option.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;TallyPad ist ein wissenschaftlicher Taschenrechner. Sein Fenster hat oben eine einzeilige
Anzeige und darunter ein Tastenfeld. Sie tippen oder klicken einen Ausdruck in die
&lt;b&gt;Eingabezeile&lt;/b&gt; und drücken &lt;b&gt;EXE&lt;/b&gt; oder die Eingabetaste; der Wert erscheint dann anstelle
der Eingabezeile in der &lt;b&gt;Ergebniszeile&lt;/b&gt;. Ein Buchstabe oder eine Ziffer beginnt einen neuen
Ausdruck, ein Operator wie &lt;tt&gt;+&lt;/tt&gt; dagegen rechnet mit dem Ergebnis weiter: Die Eingabezeile
lautet dann &lt;tt&gt;Ans+&lt;/tt&gt;. Was Sie eingeben können, steht unter
&lt;a href=&quot;help:2001&quot;&gt;Die Eingabezeile&lt;/a&gt;.&lt;/p&gt;

&lt;h3&gt;Das Fenster&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;F11&lt;/b&gt; oder ein Doppelklick auf eine freie Stelle des Fensters öffnet und schließt den
erweiterten Bereich links: Basistasten, Hexadezimalziffern, Wort- und Zeilenbewegung und weitere
Funktionen. Das Fenster wächst nach links; sein rechter Rand bleibt, wo er ist.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F12&lt;/b&gt; klappt das Tastenfeld weg, sodass nur die Anzeigezeile bleibt, und holt es zurück.&lt;/li&gt;
&lt;li&gt;Ziehen Sie das Fenster an einer beliebigen freien Stelle seiner Fläche.&lt;/li&gt;
&lt;li&gt;Die rechte Maustaste, die Kontextmenütaste oder Umschalt+F10 öffnet das Kontextmenü; mit den
Pfeiltasten bewegen Sie sich darin, die Eingabetaste wählt, Esc schließt es. Über der
Eingabezeile bietet es die &lt;a href=&quot;help:4014&quot;&gt;Basen&lt;/a&gt;, die
&lt;a href=&quot;help:4013&quot;&gt;Winkeleinheiten&lt;/a&gt;, Ihre &lt;a href=&quot;help:3001&quot;&gt;Variablen und Funktionen&lt;/a&gt;
und die Zwischenablage; über der Ergebniszeile die &lt;a href=&quot;help:4011&quot;&gt;Anzeigemodi&lt;/a&gt;, die
&lt;a href=&quot;help:4012&quot;&gt;Genauigkeit&lt;/a&gt;, Ihre Symbole und die Zwischenablage; überall sonst die
Modi, Basen, Winkeleinheiten, die Genauigkeit und die beiden Symboleditoren.&lt;/li&gt;
&lt;li&gt;Das Menü &lt;b&gt;TallyPad&lt;/b&gt; der Menüleiste (Alt+T) enthält
&lt;a href=&quot;help:4019&quot;&gt;Einstellungen speichern&lt;/a&gt;, &lt;a href=&quot;help:4020&quot;&gt;Symbole importieren und
Symbole exportieren&lt;/a&gt;, das Fenster &lt;a href=&quot;help:4030&quot;&gt;Graph&lt;/a&gt;, &lt;a href=&quot;help:4100&quot;&gt;Optionen&lt;/a&gt;, diese Einführung, die
&lt;a href=&quot;help:contents&quot;&gt;Hilfethemen&lt;/a&gt; und die &lt;a href=&quot;help:6001&quot;&gt;Produktinformation&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; zeigt die Hilfe zu dem, was den Fokus hat, oder zum markierten Menüeintrag.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Tasten&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Eingabetaste, Eingabetaste des Ziffernblocks&lt;/td&gt;&lt;td&gt;EXE: die Eingabezeile auswerten&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Esc&lt;/td&gt;&lt;td&gt;AC: die Eingabezeile leeren (löscht auch einen Fehler)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+C&lt;/td&gt;&lt;td&gt;kopiert das Ergebnis so, wie die Ergebniszeile es zeigt, oder den
markierten Teil der Eingabezeile&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+X, Strg+V&lt;/td&gt;&lt;td&gt;Markierung ausschneiden, einfügen; ein eingefügter Zeilenumbruch
wird zum Anweisungstrenner &lt;tt&gt;;&lt;/tt&gt;, ein eingefügter Tabulator zum Leerzeichen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Strg+Q&lt;/td&gt;&lt;td&gt;schließt den Rechner wie sein Befehl Schließen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Rücktaste&lt;/td&gt;&lt;td&gt;löscht das Zeichen vor der Einfügemarke; solange ein Ergebnis oder ein
Fehler angezeigt wird, holt sie den letzten Ausdruck zum Bearbeiten zurück, mit der
Einfügemarke an der Fehlerstelle&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Entf&lt;/td&gt;&lt;td&gt;DEL: löscht das Zeichen an der Einfügemarke oder den zurückgeholten
Verlaufseintrag, wenn er ganz markiert ist; solange ein Ergebnis angezeigt wird, löscht sie
dieses Ergebnis aus dem Ergebnisverlauf. Umschalt+Entf schneidet aus.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Pfeil nach oben, nach unten&lt;/td&gt;&lt;td&gt;blättern im Eingabeverlauf (älter, neuer); solange
ein Ergebnis angezeigt wird, im Ergebnisverlauf&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Pfeil nach links, nach rechts&lt;/td&gt;&lt;td&gt;bewegen die Einfügemarke; solange ein Ergebnis
angezeigt wird, holen sie den letzten Ausdruck zurück, mit der Einfügemarke am Ende (links)
oder am Anfang (rechts)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Umschalt+Tab&lt;/td&gt;&lt;td&gt;bewegen die Einfügemarke ein Wort nach rechts oder links&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;die Taste links neben der 1&lt;/td&gt;&lt;td&gt;tippt den Potenzoperator &lt;tt&gt;^&lt;/tt&gt; (die Taste
x^y)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ziffernblock&lt;/td&gt;&lt;td&gt;drückt die passenden Tasten des Tastenfelds; siehe
&lt;a href=&quot;help:4100&quot;&gt;Num-Taste beachten&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; und &lt;tt&gt;/&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;tippen das Mal- und das Geteiltzeichen des gewählten
&lt;a href=&quot;help:4100&quot;&gt;Standards&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;Das Tastenfeld&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;inv&lt;/b&gt; und &lt;b&gt;hyp&lt;/b&gt; ändern die nächste Funktionstaste: inv sin tippt &lt;tt&gt;asin&lt;/tt&gt;,
hyp sin &lt;tt&gt;sinh&lt;/tt&gt;, beide zusammen &lt;tt&gt;asinh&lt;/tt&gt;; inv macht aus x^2, x^3 und x^y
&lt;tt&gt;sqrt&lt;/tt&gt;, &lt;tt&gt;cbrt&lt;/tt&gt; und &lt;tt&gt;root( ; )&lt;/tt&gt;, aus ln &lt;tt&gt;exp&lt;/tt&gt;, aus lg
&lt;tt&gt;pow10&lt;/tt&gt; und aus lb &lt;tt&gt;pow2&lt;/tt&gt;. Sie bleiben über EXE hinweg an und gehen nach der
nächsten Taste aus.&lt;/li&gt;
&lt;li&gt;Solange ein Ergebnis angezeigt wird, setzt eine Funktionstaste ihren Namen vor das
Ergebnis: &lt;tt&gt;sqrt Ans&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Die Pfeiltasten des Tastenfelds tun, was die Pfeiltasten der Tastatur tun; DEL und AC tun,
was Entf und Esc tun.&lt;/li&gt;
&lt;li&gt;Im erweiterten Bereich zeigen &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; und &lt;b&gt;hex&lt;/b&gt; den Wert
einmal in dieser Basis, ohne den Anzeigemodus zu ändern; &lt;b&gt;b o d h&lt;/b&gt; tippen die
Basispräfixe &lt;tt&gt;0b 0o 0d 0h&lt;/tt&gt;; &lt;b&gt;A&lt;/b&gt; bis &lt;b&gt;F&lt;/b&gt; sind Hexadezimalziffern; &lt;b&gt;[ ]&lt;/b&gt;
tippt ein Leerzeichen.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Ergebnisse und Fehler&lt;/h3&gt;
&lt;p&gt;Jeder Wert wird zum Ergebnis &lt;tt&gt;Ans&lt;/tt&gt; (auch &lt;tt&gt;ans&lt;/tt&gt;) und kommt in den
Ergebnisverlauf, den &lt;tt&gt;hist(n)&lt;/tt&gt; liest: &lt;tt&gt;hist 0&lt;/tt&gt; ist das älteste Ergebnis. Wer über
das älteste oder neueste Ergebnis hinaus blättert, sieht &amp;lt;No More Results&amp;gt;; ein weiterer
Schritt beginnt wieder am anderen Ende.&lt;/p&gt;
&lt;p&gt;Ein Fehler erscheint rot in der Ergebniszeile. Bis Sie AC (oder Esc) oder die Rücktaste
drücken, werden andere Tasten und Menübefehle ignoriert. Die Rücktaste holt den Ausdruck zurück,
mit der Einfügemarke dort, wo der Fehler gefunden wurde.&lt;/p&gt;
&lt;p&gt;Modus, Anordnung und Fensterposition behält &lt;a href=&quot;help:4019&quot;&gt;Einstellungen speichern&lt;/a&gt;;
die Optionen, wenn der Dialog Optionen mit OK endet; Ihre Symbole bei jeder Änderung.&lt;/p&gt;

&lt;h3&gt;Der Rechner für das Terminal&lt;/h3&gt;
&lt;p&gt;&lt;tt&gt;tallypad-cli&lt;/tt&gt; ist derselbe Rechner für ein Terminal. Er wertet jeden Ausdruck seiner
Befehlszeile oder jede Zeile seiner Standardeingabe aus, wie EXE es tut, und gibt jeden Wert in
einer eigenen Zeile aus. Optionen stehen vor den Ausdrücken (&lt;tt&gt;--&lt;/tt&gt; beendet sie); seine
Texte sind englisch:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--angle rad|deg|grad&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Winkeleinheit (anfangs Bogenmaß)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--mode normal|scientific|engineering|fixed|sexagesimal|base&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Anzeigemodus&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--base 2|8|10|16&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Basis zum Lesen und Anzeigen, mit der Anzeige
Basis&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--precision N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Genauigkeit, 1 bis 17 (anfangs 12)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--results N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;behält die neuesten N Ergebnisse, 0 für alle (anfangs
10000); &lt;tt&gt;hist 0&lt;/tt&gt; ist dann das älteste behaltene Ergebnis&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--standard pm|iso|ascii&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;Zahlenstandard&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--decimal C&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;das nationale Dezimalzeichen (anfangs das des
Gebietsschemas)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--force-iso&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;ISO-Konformität erzwingen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--positions&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;setzt die Fehlerposition und einen Tabulator vor
Fehlerzeilen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--ini NAME&lt;/tt&gt;, &lt;tt&gt;--no-profile&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;die zu lesende Profildatei oder
keine&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-f FILE&lt;/tt&gt;, &lt;tt&gt;--file FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;wertet jede Zeile der Datei an
dieser Stelle der Liste aus; &lt;tt&gt;-f -&lt;/tt&gt; liest dort die Standardeingabe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;deklariert die Symbole einer Symboldatei nur für diesen
Lauf&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--export FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;schreibt die Benutzersymbole nach den Eingaben in eine
Datei&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-h&lt;/tt&gt;, &lt;tt&gt;--help&lt;/tt&gt;, &lt;tt&gt;-V&lt;/tt&gt;, &lt;tt&gt;--version&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;die Liste der
Optionen, die Version&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Der Rückgabewert ist 0, wenn jede Eingabe gelang, 1, wenn eine fehlschlug, und 2 bei einer
falschen Option.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Zoom and contrast</source>
        <translation>Zoom und Kontrast</translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Zoom in&lt;/b&gt; (Ctrl++ or Ctrl+=) and &lt;b&gt;Zoom out&lt;/b&gt; (Ctrl+-) make the calculator window
and its dialogs larger or smaller in steps: 100, 125, 150, 200, 250 and 300 percent. Keys,
their captions and icons, the display and the dialogs all grow together, drawn sharp at every
size. &lt;b&gt;Actual size&lt;/b&gt; (Ctrl+0) goes back to 100 percent. The window stays on its screen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;High contrast&lt;/b&gt; draws every key caption and icon and the error text at least 4.5 times
lighter or darker than what lies behind it, keeping each key&apos;s colour. The error text is made
readable on a dark desktop theme in either setting.&lt;/p&gt;
&lt;p&gt;The zoom and the contrast are kept for the next start as soon as they change.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;&lt;b&gt;Vergrößern&lt;/b&gt; (Strg++ oder Strg+=) und &lt;b&gt;Verkleinern&lt;/b&gt; (Strg+-) machen das
Rechnerfenster und seine Dialoge stufenweise größer oder kleiner: 100, 125, 150, 200, 250 und
300 Prozent. Tasten, ihre Beschriftungen und Bilder, die Anzeige und die Dialoge wachsen
gemeinsam und werden in jeder Größe scharf gezeichnet. &lt;b&gt;Originalgröße&lt;/b&gt; (Strg+0) kehrt zu
100 Prozent zurück. Das Fenster bleibt auf seinem Bildschirm.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Hoher Kontrast&lt;/b&gt; zeichnet jede Tastenbeschriftung, jedes Tastenbild und den Fehlertext
mindestens 4,5-mal heller oder dunkler als das, was dahinter liegt, und behält dabei die Farbe
jeder Taste. Der Fehlertext bleibt in beiden Einstellungen auch bei einem dunklen
Desktop-Design lesbar.&lt;/p&gt;
&lt;p&gt;Zoom und Kontrast werden für den nächsten Start gespeichert, sobald sie sich ändern.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>
&lt;p&gt;&lt;b&gt;Plot...&lt;/b&gt; in the &lt;b&gt;TallyPad&lt;/b&gt; menu (Ctrl+G) opens the plot window beside the
calculator. It draws up to four expressions in &lt;tt&gt;x&lt;/tt&gt;, each in its colour (blue, red,
green, purple), over the interval from &lt;b&gt;From&lt;/b&gt; to &lt;b&gt;To&lt;/b&gt; (at first -10 to 10). Type an
expression as in the input line, such as &lt;tt&gt;x*sin(1/x)&lt;/tt&gt; or &lt;tt&gt;tan x&lt;/tt&gt;; the name of a
function of one argument alone, such as &lt;tt&gt;f&lt;/tt&gt; or &lt;tt&gt;sqrt&lt;/tt&gt;, plots &lt;tt&gt;f(x)&lt;/tt&gt;. The
ends of the interval are expressions too (&lt;tt&gt;-2*pi&lt;/tt&gt;).&lt;/p&gt;
&lt;p&gt;A plot is worked out apart from the calculator: it adds nothing to the result history,
leaves &lt;tt&gt;Ans&lt;/tt&gt; and your variables alone, and &lt;tt&gt;x&lt;/tt&gt; is never a variable. It uses the
current &lt;a href=&quot;help:4013&quot;&gt;angle unit&lt;/a&gt;, and its labels the current
&lt;a href=&quot;help:4011&quot;&gt;display mode&lt;/a&gt; and decimal separator.&lt;/p&gt;

&lt;h3&gt;Where a function is undefined&lt;/h3&gt;
&lt;p&gt;Where an expression cannot be evaluated, the plot shades that stretch of the x-axis in the
curve&apos;s colour and names the reason, as the result line would: &lt;tt&gt;sqrt(x)&lt;/tt&gt; is shaded
from -10 to 0 with &quot;Domain error (sqrt)&quot;, &lt;tt&gt;1/x&lt;/tt&gt; at 0 with &quot;Divide by Zero&quot;. Rest the
pointer on a shaded stretch to read its reason; the list under the plot names every one. A
curve is never joined across a pole, a step or a failure: &lt;tt&gt;tan x&lt;/tt&gt; shows no vertical
line at its poles, &lt;tt&gt;int(x)&lt;/tt&gt; steps.&lt;/p&gt;

&lt;h3&gt;Moving around&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Left, Right, Up, Down&lt;/td&gt;&lt;td&gt;pan by a tenth of the view&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+ and -&lt;/td&gt;&lt;td&gt;zoom in and out about the centre&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;0&lt;/td&gt;&lt;td&gt;back to the interval of From and To, with a height chosen to fit the
curves&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;mouse wheel&lt;/td&gt;&lt;td&gt;zoom about the pointer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;drag&lt;/td&gt;&lt;td&gt;pan&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The line under the plot reads x and each f(x) at the crosshair, as the result line shows
them: the crosshair follows the pointer, and after a key it stands at the centre. Alt+L shows
the plot, Alt+V the &lt;b&gt;Values&lt;/b&gt; table, which lists x and f(x), or the reason it fails, at
every tick of the x-axis, for reading with a screen reader.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Export PNG...&lt;/b&gt; and &lt;b&gt;Export SVG...&lt;/b&gt; save the plot as a picture at its size on the
screen. The window&apos;s size and its expressions are kept for the next time.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;&lt;b&gt;Graph...&lt;/b&gt; im Menü &lt;b&gt;TallyPad&lt;/b&gt; (Strg+G) öffnet das Fenster Graph neben dem Rechner.
Es zeichnet bis zu vier Ausdrücke in &lt;tt&gt;x&lt;/tt&gt;, jeden in seiner Farbe (blau, rot, grün,
violett), über dem Intervall von &lt;b&gt;Von&lt;/b&gt; bis &lt;b&gt;Bis&lt;/b&gt; (anfangs -10 bis 10). Geben Sie einen
Ausdruck wie in der Eingabezeile ein, etwa &lt;tt&gt;x*sin(1/x)&lt;/tt&gt; oder &lt;tt&gt;tan x&lt;/tt&gt;; der Name
einer Funktion eines Arguments allein, etwa &lt;tt&gt;f&lt;/tt&gt; oder &lt;tt&gt;sqrt&lt;/tt&gt;, zeichnet
&lt;tt&gt;f(x)&lt;/tt&gt;. Auch die Enden des Intervalls sind Ausdrücke (&lt;tt&gt;-2*pi&lt;/tt&gt;).&lt;/p&gt;
&lt;p&gt;Ein Graph wird getrennt vom Rechner berechnet: Er fügt dem Ergebnisverlauf nichts hinzu,
lässt &lt;tt&gt;Ans&lt;/tt&gt; und Ihre Variablen unberührt, und &lt;tt&gt;x&lt;/tt&gt; ist nie eine Variable. Er
verwendet die aktuelle &lt;a href=&quot;help:4013&quot;&gt;Winkeleinheit&lt;/a&gt;, seine Beschriftungen den aktuellen
&lt;a href=&quot;help:4011&quot;&gt;Anzeigemodus&lt;/a&gt; und das aktuelle Dezimaltrennzeichen.&lt;/p&gt;

&lt;h3&gt;Wo eine Funktion nicht definiert ist&lt;/h3&gt;
&lt;p&gt;Wo ein Ausdruck nicht ausgewertet werden kann, schattiert der Graph diesen Abschnitt der
x-Achse in der Farbe der Kurve und nennt den Grund, wie es die Ergebniszeile täte:
&lt;tt&gt;sqrt(x)&lt;/tt&gt; ist von -10 bis 0 mit „Domain error (sqrt)“ schattiert, &lt;tt&gt;1/x&lt;/tt&gt; bei 0 mit
„Divide by Zero“. Lassen Sie den Mauszeiger auf einem schattierten Abschnitt ruhen, um seinen
Grund zu lesen; die Liste unter dem Graphen nennt jeden. Eine Kurve wird nie über einen Pol,
einen Sprung oder einen Fehler hinweg verbunden: &lt;tt&gt;tan x&lt;/tt&gt; zeigt an seinen Polen keine
senkrechte Linie, &lt;tt&gt;int(x)&lt;/tt&gt; springt in Stufen.&lt;/p&gt;

&lt;h3&gt;Bewegen&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Pfeil nach links, rechts, oben, unten&lt;/td&gt;&lt;td&gt;verschieben um ein Zehntel der
Ansicht&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+ und -&lt;/td&gt;&lt;td&gt;vergrößern und verkleinern um die Mitte&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;0&lt;/td&gt;&lt;td&gt;zurück zum Intervall von Von und Bis, mit einer Höhe, in die die Kurven
passen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Mausrad&lt;/td&gt;&lt;td&gt;zoomt um den Mauszeiger&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ziehen&lt;/td&gt;&lt;td&gt;verschiebt&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Die Zeile unter dem Graphen nennt x und jedes f(x) am Fadenkreuz, so wie die Ergebniszeile sie
zeigt: Das Fadenkreuz folgt dem Mauszeiger und steht nach einer Taste in der Mitte. Alt+G zeigt
den Graphen, Alt+W die Tabelle &lt;b&gt;Werte&lt;/b&gt;, die an jedem Teilstrich der x-Achse x und f(x) oder
den Grund des Fehlschlags auflistet, zum Lesen mit einem Bildschirmleser.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;PNG exportieren...&lt;/b&gt; und &lt;b&gt;SVG exportieren...&lt;/b&gt; speichern den Graphen als Bild in
seiner Größe auf dem Bildschirm. Die Größe des Fensters und seine Ausdrücke bleiben für das
nächste Mal erhalten.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Cursor nach links</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Cursor nach rechts</translation>
    </message>
    <message>
        <source>History back</source>
        <translation>Verlauf zurück</translation>
    </message>
    <message>
        <source>History forward</source>
        <translation>Verlauf vor</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichenwechsel</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>power of ten</source>
        <translation>Zehnerpotenz</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>exponential function</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Umkehrung</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolisch</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x zum Quadrat</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x hoch drei</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x hoch y</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Zeilenanfang</translation>
    </message>
    <message>
        <source>Word left</source>
        <translation>Wort nach links</translation>
    </message>
    <message>
        <source>Word right</source>
        <translation>Wort nach rechts</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Random number</source>
        <translation>Zufallszahl</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Binärer Logarithmus</translation>
    </message>
    <message>
        <source>power of two</source>
        <translation>Zweierpotenz</translation>
    </message>
    <message>
        <source>Fractional part</source>
        <translation>Nachkommateil</translation>
    </message>
    <message>
        <source>Result history value</source>
        <translation>Wert aus dem Ergebnisverlauf</translation>
    </message>
    <message>
        <source>Arc tangent of y and x</source>
        <translation>Arkustangens von y und x</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Ganzzahliger Teil</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>Show in binary</source>
        <translation>Binär anzeigen</translation>
    </message>
    <message>
        <source>Binary prefix</source>
        <translation>Binärpräfix</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show in octal</source>
        <translation>Oktal anzeigen</translation>
    </message>
    <message>
        <source>Octal prefix</source>
        <translation>Oktalpräfix</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Show in decimal</source>
        <translation>Dezimal anzeigen</translation>
    </message>
    <message>
        <source>Decimal prefix</source>
        <translation>Dezimalpräfix</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Show in hexadecimal</source>
        <translation>Hexadezimal anzeigen</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Hexadezimalpräfix</translation>
    </message>
    <message>
        <source>Statement separator</source>
        <translation>Anweisungstrenner</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Tastatur: %1</translation>
    </message>
    <message>
        <source>No keyboard key</source>
        <translation>Keine Taste der Tastatur</translation>
    </message>
    <message>
        <source>; with Inverse: %1</source>
        <translation>; mit Umkehrung: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Fixed point</source>
        <translation>Festkomma</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Radians (rad)</source>
        <translation>Bogenmaß (rad)</translation>
    </message>
    <message>
        <source>Degrees (deg)</source>
        <translation>Grad (deg)</translation>
    </message>
    <message>
        <source>Grads (gon)</source>
        <translation>Neugrad (gon)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Variables...</source>
        <translation>Variablen...</translation>
    </message>
    <message>
        <source>Functions...</source>
        <translation>Funktionen...</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation>Mi~nimieren</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>S~chließen</translation>
    </message>
    <message>
        <source>~Save settings</source>
        <translation>Einstellungen ~speichern</translation>
    </message>
    <message>
        <source>~Import symbols...</source>
        <translation>Symbole ~importieren...</translation>
    </message>
    <message>
        <source>~Export symbols...</source>
        <translation>Symbole ~exportieren...</translation>
    </message>
    <message>
        <source>~Options...</source>
        <translation>~Optionen...</translation>
    </message>
    <message>
        <source>Intro~duction</source>
        <translation>Ein~führung</translation>
    </message>
    <message>
        <source>~Help contents</source>
        <translation>~Hilfethemen</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>~Produktinformation</translation>
    </message>
    <message>
        <source>P~lot...</source>
        <translation>~Graph...</translation>
    </message>
    <message>
        <source>~Zoom in</source>
        <translation>~Vergrößern</translation>
    </message>
    <message>
        <source>Zoom o~ut</source>
        <translation>Ver~kleinern</translation>
    </message>
    <message>
        <source>~Actual size</source>
        <translation>O~riginalgröße</translation>
    </message>
    <message>
        <source>Hi~gh contrast</source>
        <translation>Hoher Kon~trast</translation>
    </message>
    <message>
        <source>~Mode</source>
        <translation>~Modi</translation>
    </message>
    <message>
        <source>~Edit</source>
        <translation>~Werte</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. TallyPad goes on, but options, symbols, layout and history changed in this run will be lost when it ends.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1 kann nicht geschrieben werden. TallyPad läuft weiter, aber in dieser Sitzung geänderte Optionen, Symbole, Anordnung und Verlauf gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>Settings cannot be saved now: another program holds the lock of %1. TallyPad goes on and tries again at each change; what cannot be saved then is lost when it ends.</source>
        <translation>Die Einstellungen können jetzt nicht gespeichert werden: Ein anderes Programm hält die Sperre von %1. TallyPad läuft weiter und versucht es bei jeder Änderung erneut; was dann nicht gespeichert werden kann, geht beim Beenden verloren.</translation>
    </message>
    <message>
        <source>Settings could not be saved as TallyPad closes: %1 cannot be written. The layout, the window&apos;s position and the last answer of this run are lost.</source>
        <translation>Die Einstellungen konnten beim Beenden von TallyPad nicht gespeichert werden: %1 kann nicht geschrieben werden. Die Anordnung, die Fensterposition und das letzte Ergebnis dieser Sitzung gehen verloren.</translation>
    </message>
    <message>
        <source>The input history cannot be saved: %1 cannot be written. TallyPad goes on, but the lines entered in this run will be lost when it ends.</source>
        <translation>Der Eingabeverlauf kann nicht gespeichert werden: %1 kann nicht geschrieben werden. TallyPad läuft weiter, aber die in dieser Sitzung eingegebenen Zeilen gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>The input history could not be saved as TallyPad closes: %1 cannot be written. The lines entered in this run are lost.</source>
        <translation>Der Eingabeverlauf konnte beim Beenden von TallyPad nicht gespeichert werden: %1 kann nicht geschrieben werden. Die in dieser Sitzung eingegebenen Zeilen gehen verloren.</translation>
    </message>
    <message>
        <source>Not every variable can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation>Nicht alle Variablen können gespeichert werden: %1 fasst 64, und die dieses Fensters haben Vorrang. Diese, aus einem anderen Fenster gespeichert, sind dort nicht mehr enthalten: %2.</translation>
    </message>
    <message>
        <source>Not every function can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation>Nicht alle Funktionen können gespeichert werden: %1 fasst 64, und die dieses Fensters haben Vorrang. Diese, aus einem anderen Fenster gespeichert, sind dort nicht mehr enthalten: %2.</translation>
    </message>
    <message>
        <source>The settings folder %1 (from %2) cannot be used: it is not a folder TallyPad can make its own folder in. The settings are kept in %3 instead.</source>
        <translation>Der Einstellungsordner %1 (aus %2) kann nicht verwendet werden: TallyPad kann darin keinen eigenen Ordner anlegen. Die Einstellungen werden stattdessen in %3 gespeichert.</translation>
    </message>
    <message>
        <source>The symbol could not be updated. Check that the declaration is valid.</source>
        <translation>Das Symbol konnte nicht aktualisiert werden. Prüfen Sie, ob die Deklaration gültig ist.</translation>
    </message>
    <message>
        <source>Variable list space exhausted.</source>
        <translation>Kein Platz mehr in der Variablenliste.</translation>
    </message>
    <message>
        <source>Function list space exhausted.</source>
        <translation>Kein Platz mehr in der Funktionsliste.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The INI file is either newer or much older than the current program version. Proceed anyway?</source>
        <translation>Die INI-Datei ist entweder neuer oder viel älter als die aktuelle Programmversion. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for import.</source>
        <translation>Die Symboldatei &apos;%s&apos; konnte nicht zum Importieren geöffnet werden.</translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for export.</source>
        <translation>Die Symboldatei &apos;%s&apos; konnte nicht zum Exportieren geöffnet werden.</translation>
    </message>
    <message>
        <source>Symbol could not be exported/written to file. Export aborted.</source>
        <translation>Symbol konnte nicht exportiert/in die Datei geschrieben werden. Export abgebrochen.</translation>
    </message>
    <message>
        <source>Symbol could not be imported/read from file. Import aborted.</source>
        <translation>Symbol konnte nicht importiert/aus der Datei gelesen werden. Import abgebrochen.</translation>
    </message>
    <message>
        <source>Floating point exception (%X). This may sometimes be caused by a corrupt INI file. In order to correct the problem you may have to delete the file %s and restart the calculator. You can choose to ignore the exception at your own risk. Ignore?</source>
        <translation>Gleitkommafehler (%X). Die Ursache kann eine beschädigte INI-Datei sein. Um das Problem zu beheben, müssen Sie eventuell die Datei %s löschen und den Rechner neu starten. Sie können den Fehler auf eigenes Risiko ignorieren. Ignorieren?</translation>
    </message>
    <message>
        <source>Not exported, as no number can be written for their values: %1. The file names them in comment lines.</source>
        <translation>Nicht exportiert, da für ihre Werte keine Zahl geschrieben werden kann: %1. Die Datei nennt sie in Kommentarzeilen.</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Arrows pan, plus and minus zoom, 0 resets; the readout names the values at the crosshair</source>
        <translation>Pfeiltasten verschieben, Plus und Minus zoomen, 0 stellt zurück; die Zeile darunter nennt die Werte am Fadenkreuz</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>f%1(x) = %2</source>
        <translation>f%1(x) = %2</translation>
    </message>
    <message>
        <source>f%1: %2</source>
        <translation>f%1: %2</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Expression %1, %2</source>
        <translation>Ausdruck %1, %2</translation>
    </message>
    <message>
        <source>f&amp;%1(x) =</source>
        <translation>f&amp;%1(x) =</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>&amp;SVG exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>&amp;PNG exportieren...</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>P&amp;lot</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Werte</translation>
    </message>
    <message>
        <source>Plot and values</source>
        <translation>Graph und Werte</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Failing intervals</source>
        <translation>Intervalle mit Fehlern</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>From must be less than To</source>
        <translation>Von muss kleiner als Bis sein</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>f%1: %2: %3</source>
        <translation>f%1: %2: %3</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>f%1(x)</source>
        <translation>f%1(x)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>SVG exportieren</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Hauptfenster wird erstellt...</translation>
    </message>
    <message>
        <source>Loading user symbols...</source>
        <translation>Benutzersymbole werden geladen...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startet...</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
</TS>
