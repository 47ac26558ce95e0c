<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>Standard</source>
        <translation>Norme</translation>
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
        <translation>Fenêtre au démarrage</translation>
    </message>
    <message>
        <source>At mouse pointer</source>
        <translation>Au pointeur de la souris</translation>
    </message>
    <message>
        <source>At last position</source>
        <translation>À la dernière position</translation>
    </message>
    <message>
        <source>At saved position</source>
        <translation>À la position enregistrée</translation>
    </message>
    <message>
        <source>Power options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Dynamic EXE button</source>
        <translation>Touche EXE dynamique</translation>
    </message>
    <message>
        <source>Copy result to clipboard</source>
        <translation>Résultat dans le presse-papiers</translation>
    </message>
    <message>
        <source>Force ISO compliance</source>
        <translation>Imposer la conformité ISO</translation>
    </message>
    <message>
        <source>Input options</source>
        <translation>Options de saisie</translation>
    </message>
    <message>
        <source>Num lock sensitivity</source>
        <translation>Sensible au Verr. num.</translation>
    </message>
    <message>
        <source>Button animation</source>
        <translation>Animation des touches</translation>
    </message>
    <message>
        <source>Persistent input history</source>
        <translation>Historique de saisie permanent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Scientific Calculator for Linux</source>
        <translation>Calculatrice scientifique pour Linux</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the TallyPad developers</source>
        <translation>Copyright (C) 2026 l&apos;équipe TallyPad</translation>
    </message>
    <message>
        <source>Qt (C) The Qt Company Ltd.</source>
        <translation>Qt (C) The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>D&amp;eclaration</source>
        <translation>&amp;Déclaration</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>Dé&amp;finition</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation>Variables définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation>Fonctions définies par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>The input line</source>
        <translation>La ligne de saisie</translation>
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
&lt;p&gt;La ligne de saisie accepte une ou plusieurs instructions séparées par &lt;tt&gt;;&lt;/tt&gt;. Chacune est
évaluée à son tour, chaque valeur est affichée et enregistrée ; la dernière reste affichée.
&lt;tt&gt;x = 5&lt;/tt&gt; affecte une valeur à une variable pour le reste de l&apos;exécution (pour garder une
variable, définissez-la avec &lt;a href=&quot;help:3101&quot;&gt;Variables...&lt;/a&gt;).&lt;/p&gt;

&lt;h3&gt;Nombres&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;tt&gt;,&lt;/tt&gt; et &lt;tt&gt;.&lt;/tt&gt; sont tous deux des séparateurs décimaux : &lt;tt&gt;2,5&lt;/tt&gt; et
&lt;tt&gt;2.5&lt;/tt&gt; sont le même nombre. Les arguments sont donc séparés par &lt;tt&gt;;&lt;/tt&gt; :
&lt;tt&gt;pow(2;10)&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Des espaces peuvent grouper les chiffres : &lt;tt&gt;1 000 000&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;&lt;tt&gt;e&lt;/tt&gt; commence un exposant : &lt;tt&gt;1.5e-3&lt;/tt&gt; ; la touche EXP le tape.&lt;/li&gt;
&lt;li&gt;Les deux-points donnent des degrés (ou heures), minutes et secondes : &lt;tt&gt;1:30&lt;/tt&gt; vaut
1,5.&lt;/li&gt;
&lt;li&gt;Les préfixes choisissent une base : &lt;tt&gt;0b101&lt;/tt&gt;, &lt;tt&gt;0o17&lt;/tt&gt;, &lt;tt&gt;0d99&lt;/tt&gt;,
&lt;tt&gt;0hFF&lt;/tt&gt; ou &lt;tt&gt;0xFF&lt;/tt&gt;. Les nombres sans préfixe sont lus dans la
&lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt; choisie dans le menu contextuel.&lt;/li&gt;
&lt;li&gt;Un nombre porte environ 15 chiffres significatifs ; un chiffre au-delà de ce qu&apos;un nombre
peut contenir est refusé avec « Insignificant digit(s) ».&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Opérateurs&lt;/h3&gt;
&lt;p&gt;Du plus prioritaire au moins prioritaire :&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;²&lt;/tt&gt; &lt;tt&gt;³&lt;/tt&gt; &lt;tt&gt;!&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;carré, cube, factorielle, après la valeur :
&lt;tt&gt;3!&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;^&lt;/tt&gt; (aussi &lt;tt&gt;**&lt;/tt&gt;)&lt;/td&gt;&lt;td&gt;puissance, groupée à partir de la gauche :
&lt;tt&gt;2^3^2&lt;/tt&gt; vaut 64 ; elle est plus prioritaire qu&apos;un signe, donc &lt;tt&gt;-2^2&lt;/tt&gt; vaut -4, et
un exposant négatif demande des parenthèses : &lt;tt&gt;2^(-1)&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-&lt;/tt&gt; &lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;~&lt;/tt&gt;, un nom de fonction&lt;/td&gt;&lt;td&gt;signe, non bit à bit, et une
fonction d&apos;un argument sans parenthèses : &lt;tt&gt;sin 30 + 1&lt;/tt&gt; vaut sin(30)+1&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; &lt;tt&gt;×&lt;/tt&gt; &lt;tt&gt;·&lt;/tt&gt; &lt;tt&gt;/&lt;/tt&gt; &lt;tt&gt;÷&lt;/tt&gt; &lt;tt&gt;%&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;multiplier,
diviser, reste (du signe de l&apos;opérande de gauche) ; &lt;tt&gt;2(3)&lt;/tt&gt; multiplie aussi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;+&lt;/tt&gt; &lt;tt&gt;-&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;additionner, soustraire ; une somme qui perd entièrement le
plus petit opérande est refusée avec « Insignificant operation »&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;et, ou exclusif, ou bit à bit des parties
entières&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Les signes acceptés dépendent des &lt;a href=&quot;help:4100&quot;&gt;options&lt;/a&gt; : avec « Imposer la
conformité ISO », &lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; et &lt;tt&gt;÷&lt;/tt&gt; sont refusés, et &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt;
ainsi que les préfixes ne fonctionnent que dans une base autre que décimale ou dans l&apos;affichage
Base.&lt;/p&gt;

&lt;h3&gt;Fonctions et constantes&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sin cos tan asin acos atan atan2(y;x)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;dans
l&apos;&lt;a href=&quot;help:4013&quot;&gt;unité d&apos;angle&lt;/a&gt; choisie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sinh cosh tanh asinh acosh atanh&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;fonctions hyperboliques, elles aussi
dans l&apos;unité d&apos;angle&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;ln exp lg log pow10 lb log2 pow2&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;logarithmes et puissances de e, 10 et
2&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;sq sqrt cb cbrt pow(x;y) root(x;n) hypot(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;puissances et
racines&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;abs int frac mod(x;y)&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;valeur absolue, partie entière, partie
fractionnaire, reste&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;hist n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;le n-ième résultat de l&apos;historique des résultats, 0 le plus
ancien&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;rand&lt;/tt&gt;, &lt;tt&gt;srand n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;un entier aléatoire de 0 à 32767 ; fixe sa
graine&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;prec n&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;fixe la &lt;a href=&quot;help:4012&quot;&gt;précision&lt;/a&gt; (1 à 17)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;pi e Ans ans&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;les constantes et le dernier résultat&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Un argument hors du domaine d&apos;une fonction arrête l&apos;évaluation avec un message comme
« Domain error (asin) ».&lt;/p&gt;

&lt;h3&gt;Modifier et rappeler&lt;/h3&gt;
&lt;p&gt;Haut et Bas parcourent les saisies évaluées auparavant ; avec « Historique de saisie
permanent », elles sont conservées d&apos;une exécution à l&apos;autre. Suppr retire une entrée rappelée
entièrement sélectionnée. Tab et Maj+Tab se déplacent par mots.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Variables and functions</source>
        <translation>Variables et fonctions</translation>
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
&lt;p&gt;Vos propres variables et fonctions sont conservées avec vos réglages et reviennent au
démarrage suivant. Vous pouvez en avoir jusqu&apos;à 64 de chaque sorte. &lt;b&gt;Variables...&lt;/b&gt; et
&lt;b&gt;Fonctions...&lt;/b&gt; du menu contextuel ouvrent les éditeurs de &lt;a href=&quot;help:3101&quot;&gt;variables&lt;/a&gt;
et de &lt;a href=&quot;help:3102&quot;&gt;fonctions&lt;/a&gt; ; ses sous-menus &lt;b&gt;Variables&lt;/b&gt; et &lt;b&gt;Fonctions&lt;/b&gt;
tapent un nom dans la ligne de saisie (un nom de fonction est suivi d&apos;un espace, et tant qu&apos;un
résultat est affiché il se place devant &lt;tt&gt;Ans&lt;/tt&gt;).&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Un nom compte de 1 à 39 lettres (a à z, A à Z, å ä ö ü Å Ä Ö Ü), chiffres et tirets bas, et
ne commence pas par un chiffre.&lt;/li&gt;
&lt;li&gt;La définition d&apos;une variable est une expression évaluée une seule fois, au moment où vous la
définissez ; la variable garde cette valeur.&lt;/li&gt;
&lt;li&gt;Une fonction est déclarée avec ses paramètres, &lt;tt&gt;f(x;y)&lt;/tt&gt;, et sa définition est une
expression de ceux-ci, &lt;tt&gt;x*y+x&lt;/tt&gt;, évaluée à chaque appel : &lt;tt&gt;f(2;3)&lt;/tt&gt;. Elle prend
autant d&apos;arguments que sa définition en utilise : une fonction déclarée &lt;tt&gt;g(x;y)&lt;/tt&gt; dont la
définition n&apos;utilise que &lt;tt&gt;x&lt;/tt&gt; en prend un.&lt;/li&gt;
&lt;li&gt;La définition est conservée avec ses paramètres numérotés dans l&apos;ordre, &lt;tt&gt;#&lt;/tt&gt;,
&lt;tt&gt;#1&lt;/tt&gt;, &lt;tt&gt;#2&lt;/tt&gt; et ainsi de suite ; c&apos;est ainsi qu&apos;elle apparaît dans la liste de
l&apos;éditeur et dans les fichiers exportés.&lt;/li&gt;
&lt;li&gt;Votre symbole remplace une fonction ou une constante intégrée du même nom, &lt;tt&gt;pi&lt;/tt&gt;
compris.&lt;/li&gt;
&lt;li&gt;Une variable affectée dans la ligne de saisie (&lt;tt&gt;x = 5&lt;/tt&gt;) ne dure que le temps de
l&apos;exécution et ne fait pas partie de vos variables.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Les symboles peuvent aussi être &lt;a href=&quot;help:4020&quot;&gt;exportés vers des fichiers texte et
importés depuis eux&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>User-defined variables</source>
        <translation>Variables définies par l&apos;utilisateur</translation>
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
&lt;p&gt;Tapez un nom dans &lt;b&gt;Déclaration&lt;/b&gt; et une expression dans &lt;b&gt;Définition&lt;/b&gt;, puis appuyez
sur &lt;b&gt;Modifier&lt;/b&gt; : l&apos;expression est évaluée et la variable prend sa valeur. La boîte de
dialogue se ferme.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Choisir ou taper le nom d&apos;une de vos variables affiche sa valeur, dans le mode d&apos;affichage
actuel ; &lt;b&gt;Supprimer&lt;/b&gt; retire alors la variable et ferme la boîte de dialogue.&lt;/li&gt;
&lt;li&gt;Modifier et Supprimer restent grisés tant qu&apos;il n&apos;y a rien à faire.&lt;/li&gt;
&lt;li&gt;Une déclaration qui n&apos;est pas un nom valide est refusée avec un message, de même qu&apos;une
définition impossible à évaluer et un nouveau nom quand 64 variables existent déjà ; la boîte
de dialogue reste ouverte avec votre texte.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Annuler&lt;/b&gt; ou Échap ferme la boîte de dialogue. Chaque Modifier et Supprimer prend
effet aussitôt et est conservé.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab passe de Déclaration à Définition et à Annuler ; Alt avec la lettre soulignée atteint les
autres : Alt+M Modifier, Alt+S Supprimer, Alt+A Aide. Entrée appuie sur Annuler, le bouton
par défaut : la boîte de dialogue se ferme et ce que vous avez tapé n&apos;est pas conservé ; appuyez
sur Modifier pour le garder. Dans une liste ouverte, Entrée choisit plutôt l&apos;élément en
surbrillance. Un texte collé s&apos;arrête à son premier saut de ligne. Voir aussi
&lt;a href=&quot;help:3001&quot;&gt;Variables et fonctions&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>User-defined functions</source>
        <translation>Fonctions définies par l&apos;utilisateur</translation>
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
&lt;p&gt;Tapez une déclaration comme &lt;tt&gt;f(x;y)&lt;/tt&gt; dans &lt;b&gt;Déclaration&lt;/b&gt; et une expression des
paramètres, comme &lt;tt&gt;x*y+x&lt;/tt&gt;, dans &lt;b&gt;Définition&lt;/b&gt;, puis appuyez sur &lt;b&gt;Modifier&lt;/b&gt;.
La boîte de dialogue se ferme.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Taper la déclaration d&apos;une de vos fonctions, avec autant de paramètres qu&apos;elle en prend,
affiche sa définition écrite avec les noms de paramètres que vous avez tapés : avec
&lt;tt&gt;f(x;y)&lt;/tt&gt; définie comme &lt;tt&gt;x*y&lt;/tt&gt;, taper &lt;tt&gt;f(a;b)&lt;/tt&gt; affiche &lt;tt&gt;a*b&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;La liste Définition montre les définitions enregistrées avec des paramètres numérotés
(&lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;#1&lt;/tt&gt;, ...). En choisir une la reprend avec les noms de paramètres de votre
déclaration ; &lt;tt&gt;?&lt;/tt&gt; remplace un paramètre que votre déclaration n&apos;a pas.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Supprimer&lt;/b&gt; retire la fonction nommée dans Déclaration et ferme la boîte de
dialogue.&lt;/li&gt;
&lt;li&gt;Une déclaration sans paramètres (&lt;tt&gt;f&lt;/tt&gt;, &lt;tt&gt;f()&lt;/tt&gt;, &lt;tt&gt;f(x;)&lt;/tt&gt;) est refusée avec
un message, de même qu&apos;un nouveau nom quand 64 fonctions existent déjà ; la boîte de dialogue
reste ouverte.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Annuler&lt;/b&gt; ou Échap ferme la boîte de dialogue sans rien changer.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Tab passe de Déclaration à Définition et à Annuler ; Alt avec la lettre soulignée atteint les
autres : Alt+M Modifier, Alt+S Supprimer, Alt+A Aide. Entrée appuie sur Annuler, le bouton
par défaut : la boîte de dialogue se ferme et ce que vous avez tapé n&apos;est pas conservé ; appuyez
sur Modifier pour le garder. Dans une liste ouverte, Entrée choisit plutôt l&apos;élément en
surbrillance. Un texte collé s&apos;arrête à son premier saut de ligne. Voir aussi
&lt;a href=&quot;help:3001&quot;&gt;Variables et fonctions&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Display modes</source>
        <translation>Modes d&apos;affichage</translation>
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
&lt;p&gt;Le mode d&apos;affichage détermine comment un résultat est écrit. Choisissez-le dans le menu
contextuel au-dessus de la ligne de résultat ou du clavier ; le résultat affiché est aussitôt
réécrit. Exemples avec une précision de 12 :&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Normal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;autant de chiffres significatifs que la précision, notation
exponentielle pour les valeurs très grandes et très petites : &lt;tt&gt;0.333333333333&lt;/tt&gt;,
&lt;tt&gt;1E+12&lt;/tt&gt;, &lt;tt&gt;1E-05&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Scientifique&lt;/b&gt;&lt;/td&gt;&lt;td&gt;un chiffre avant la virgule et un exposant :
&lt;tt&gt;1.23456780000E+04&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ingénieur&lt;/b&gt;&lt;/td&gt;&lt;td&gt;un exposant multiple de 3 : &lt;tt&gt;12.345678E+003&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Virgule fixe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;la précision moins une décimales : &lt;tt&gt;0.33333333333&lt;/tt&gt; ;
à partir de 1E16 « Too big for notation »&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sexagésimal&lt;/b&gt;&lt;/td&gt;&lt;td&gt;degrés (ou heures), minutes et secondes : 1,5 donne
&lt;tt&gt;1:30:00&lt;/tt&gt;, 2,345 donne &lt;tt&gt;2:20:42&lt;/tt&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Base&lt;/b&gt;&lt;/td&gt;&lt;td&gt;la partie entière dans la &lt;a href=&quot;help:4014&quot;&gt;base&lt;/a&gt; choisie ; une
valeur négative en complément à deux sur 32 bits ; au-delà de 4294967295 « Too big for
notation »&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Le séparateur décimal est celui de la &lt;a href=&quot;help:4100&quot;&gt;norme&lt;/a&gt; choisie. Voir aussi
&lt;a href=&quot;help:4012&quot;&gt;Précision&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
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
&lt;p&gt;Le sous-menu &lt;b&gt;Précision&lt;/b&gt; fixe le nombre de chiffres significatifs d&apos;un résultat, de 1 à
15 ; la fonction &lt;tt&gt;prec n&lt;/tt&gt; le fixe de 1 à 17. La précision actuelle porte la coche. Elle
s&apos;applique aux &lt;a href=&quot;help:4011&quot;&gt;modes d&apos;affichage&lt;/a&gt; ainsi :&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Normal : autant de chiffres significatifs, sans zéros finaux.&lt;/li&gt;
&lt;li&gt;Scientifique : autant de chiffres en tout, zéros finaux conservés.&lt;/li&gt;
&lt;li&gt;Ingénieur : autant de chiffres, mais au moins 3.&lt;/li&gt;
&lt;li&gt;Virgule fixe : une décimale de moins que la précision.&lt;/li&gt;
&lt;li&gt;Sexagésimal et Base ne l&apos;utilisent pas.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;La précision détermine aussi comment les valeurs sont écrites quand les symboles sont
&lt;a href=&quot;help:4020&quot;&gt;exportés&lt;/a&gt;. Elle est conservée par
&lt;a href=&quot;help:4019&quot;&gt;Enregistrer les réglages&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Angle units</source>
        <translation>Unités d&apos;angle</translation>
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
&lt;p&gt;Choisissez &lt;b&gt;Radians (rad)&lt;/b&gt;, &lt;b&gt;Degrés (deg)&lt;/b&gt; ou &lt;b&gt;Grades (gon)&lt;/b&gt; dans le menu
contextuel au-dessus de la ligne de saisie ou du clavier. L&apos;unité s&apos;applique aux fonctions
trigonométriques et à leurs réciproques, et dans cette calculatrice aussi aux fonctions
hyperboliques et à leurs réciproques. Un tour complet vaut 2·pi, 360 ou 400.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Les angles multiples exacts d&apos;un quart de tour donnent des résultats exacts : en degrés,
&lt;tt&gt;sin 180&lt;/tt&gt; et &lt;tt&gt;cos 90&lt;/tt&gt; valent 0, et &lt;tt&gt;tan 90&lt;/tt&gt; est une erreur de domaine au
lieu d&apos;un nombre énorme.&lt;/li&gt;
&lt;li&gt;Les angles d&apos;un tour complet ou plus sont d&apos;abord réduits : &lt;tt&gt;sin 390&lt;/tt&gt; vaut 0,5 en
degrés.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;L&apos;unité est conservée par &lt;a href=&quot;help:4019&quot;&gt;Enregistrer les réglages&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Number bases</source>
        <translation>Bases de numération</translation>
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
&lt;p&gt;&lt;b&gt;Binaire&lt;/b&gt;, &lt;b&gt;Octal&lt;/b&gt;, &lt;b&gt;Décimal&lt;/b&gt; et &lt;b&gt;Hexadécimal&lt;/b&gt; du menu contextuel
choisissent la base dans laquelle les nombres sans préfixe sont lus, et passent l&apos;affichage en
mode &lt;a href=&quot;help:4011&quot;&gt;Base&lt;/a&gt; dans cette base. La touche de la base choisie (bin, oct, dec ou
hex dans le panneau étendu) est marquée.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Un préfixe lit un seul nombre dans une autre base : &lt;tt&gt;0b&lt;/tt&gt; binaire, &lt;tt&gt;0o&lt;/tt&gt; octal,
&lt;tt&gt;0d&lt;/tt&gt; décimal, &lt;tt&gt;0h&lt;/tt&gt; ou &lt;tt&gt;0x&lt;/tt&gt; hexadécimal. En hexadécimal, &lt;tt&gt;0b&lt;/tt&gt; et
&lt;tt&gt;0d&lt;/tt&gt; restent des préfixes.&lt;/li&gt;
&lt;li&gt;L&apos;affichage Base ne montre que la partie entière ; une valeur négative apparaît en
complément à deux sur 32 bits (-1 donne &lt;tt&gt;FFFFFFFF&lt;/tt&gt;).&lt;/li&gt;
&lt;li&gt;Les touches &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; et &lt;b&gt;hex&lt;/b&gt; affichent la valeur une fois dans
leur base et laissent le mode tel quel.&lt;/li&gt;
&lt;li&gt;Les définitions de vos fonctions sont toujours lues en décimal.&lt;/li&gt;
&lt;li&gt;Les opérateurs &lt;tt&gt;%&lt;/tt&gt;, &lt;tt&gt;&amp;amp;&lt;/tt&gt;, &lt;tt&gt;@&lt;/tt&gt;, &lt;tt&gt;|&lt;/tt&gt; et &lt;tt&gt;~&lt;/tt&gt; agissent sur
les parties entières (voir &lt;a href=&quot;help:2001&quot;&gt;La ligne de saisie&lt;/a&gt;).&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les réglages</translation>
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
&lt;p&gt;&lt;b&gt;Enregistrer les réglages&lt;/b&gt; conserve le mode de calcul (mode d&apos;affichage, base, unité
d&apos;angle et précision) et la disposition (panneau étendu ouvert ou fermé, clavier replié ou non,
et position de la fenêtre) pour le démarrage suivant. Seule cette commande conserve le
mode.&lt;/p&gt;
&lt;p&gt;La disposition est aussi conservée à la fermeture de la calculatrice, sauf si l&apos;option
&lt;a href=&quot;help:4100&quot;&gt;Fenêtre au démarrage&lt;/a&gt; vaut « À la position enregistrée » ; avec « Au
pointeur de la souris », la position de la fenêtre n&apos;est pas conservée du tout.&lt;/p&gt;

&lt;h3&gt;Où se trouvent les réglages&lt;/h3&gt;
&lt;p&gt;Les réglages, les options, vos symboles et le dernier résultat sont conservés dans le profil
&lt;tt&gt;tallypad.ini&lt;/tt&gt; du répertoire du programme : le répertoire indiqué par la variable
d&apos;environnement &lt;tt&gt;TALLYPAD_HOME&lt;/tt&gt; s&apos;il existe, sinon &lt;tt&gt;.tallypad&lt;/tt&gt; dans votre
répertoire personnel s&apos;il existe, sinon votre répertoire personnel si le profil s&apos;y trouve
déjà, sinon &lt;tt&gt;tallypad&lt;/tt&gt; dans votre répertoire de configuration
(&lt;tt&gt;$XDG_CONFIG_HOME&lt;/tt&gt;, par défaut &lt;tt&gt;~/.config&lt;/tt&gt;). Le fichier d&apos;historique de saisie
&lt;tt&gt;tallypad.his&lt;/tt&gt; se trouve à côté du profil.&lt;/p&gt;
&lt;p&gt;La calculatrice accepte aussi ces options de ligne de commande :&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/ini NAME&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;un autre nom de fichier de profil dans le répertoire du
programme&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;&lt;a href=&quot;help:4020&quot;&gt;importe un fichier de symboles&lt;/a&gt; au
démarrage&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/nosplash&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;démarre sans la fenêtre
&lt;a href=&quot;help:6001&quot;&gt;Informations sur le produit&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noicon&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;garde l&apos;icône de fenêtre par défaut&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;/noanim&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;désactive l&apos;animation des touches tant qu&apos;aucune option n&apos;est
enregistrée&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>Importing and exporting symbols</source>
        <translation>Importer et exporter des symboles</translation>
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
&lt;p&gt;&lt;b&gt;Exporter des symboles...&lt;/b&gt; écrit toutes vos &lt;a href=&quot;help:3001&quot;&gt;variables et
fonctions&lt;/a&gt; dans un fichier texte, une par ligne ; &lt;b&gt;Importer des symboles...&lt;/b&gt; lit un tel
fichier et définit ses symboles. Les deux demandent le nom du fichier ; la première fois, ils
proposent &lt;tt&gt;symbols.txt&lt;/tt&gt;, ensuite le dernier fichier choisi.&lt;/p&gt;

&lt;h3&gt;Le fichier&lt;/h3&gt;
&lt;p&gt;D&apos;abord les variables, puis les fonctions :&lt;/p&gt;
&lt;pre&gt;r= 2
f(x;y)= #*#1+#&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;Une variable est écrite avec sa valeur dans le mode d&apos;affichage, la précision et la norme
des nombres actuels ; elle ne garde donc que les chiffres que montre la précision. Un mode dont
le texte ne se relirait pas comme le même nombre, comme Base, écrit plutôt la valeur en
Normal.&lt;/li&gt;
&lt;li&gt;Une fonction est écrite avec ses paramètres déclarés et sa définition avec des paramètres
numérotés. À l&apos;importation, la définition peut utiliser les numéros ou les noms des paramètres :
&lt;tt&gt;f(x;y)= x*y+x&lt;/tt&gt; se lit de la même façon.&lt;/li&gt;
&lt;li&gt;Le &lt;tt&gt;=&lt;/tt&gt; et les espaces sont facultatifs : &lt;tt&gt;r = 2*pi&lt;/tt&gt;, &lt;tt&gt;r=2*pi&lt;/tt&gt; et
&lt;tt&gt;r 2*pi&lt;/tt&gt; sont équivalents. La définition d&apos;une variable est évaluée à la lecture de sa
ligne ; elle peut donc utiliser les lignes qui la précèdent.&lt;/li&gt;
&lt;li&gt;Les lignes qui ne commencent pas par un nom, par exemple les lignes vides ou celles qui
commencent par &lt;tt&gt;#&lt;/tt&gt;, &lt;tt&gt;;&lt;/tt&gt; ou un chiffre, sont ignorées et peuvent servir de
commentaires.&lt;/li&gt;
&lt;li&gt;Une ligne de fonction sans sa &lt;tt&gt;)&lt;/tt&gt; termine l&apos;importation comme le ferait la fin du
fichier.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Une importation qui échoue à une ligne affiche un message ; les lignes précédentes restent
définies pour l&apos;exécution, mais rien n&apos;est conservé pour le démarrage suivant. Un fichier sans
aucune ligne de symbole échoue aussi. Le fichier peut être donné au démarrage avec l&apos;option
&lt;tt&gt;/import&lt;/tt&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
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
&lt;p&gt;La boîte Options règle la façon dont la calculatrice écrit les nombres et se comporte.
&lt;b&gt;OK&lt;/b&gt; garde les options, &lt;b&gt;Annuler&lt;/b&gt; ou Échap les laisse telles qu&apos;elles étaient. Tab
passe à chaque groupe de boutons radio sur le bouton choisi, à chaque case à cocher et aux
boutons ; les flèches changent le choix dans un groupe de boutons radio, et Espace coche ou
décoche une case. Entrée appuie sur OK.&lt;/p&gt;

&lt;h3&gt;Norme&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;PM&lt;/b&gt;&lt;/td&gt;&lt;td&gt;le séparateur décimal national, × et ÷&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ISO 31-0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;une virgule ou un point décimal (le national, une virgule s&apos;il
n&apos;est ni l&apos;un ni l&apos;autre), · après une virgule ou × après un point, et /&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;ASCII&lt;/b&gt;&lt;/td&gt;&lt;td&gt;le séparateur décimal national, * et /&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Le séparateur décimal national est celui de vos paramètres régionaux numériques. La norme
donne au clavier ses touches décimale, de multiplication et de division, les signes tapés pour
&lt;tt&gt;*&lt;/tt&gt; et &lt;tt&gt;/&lt;/tt&gt;, et le séparateur décimal des résultats. Une saisie dans n&apos;importe
laquelle des normes est comprise, quelle que soit celle choisie ; les définitions de vos
symboles sont conservées sous une seule forme et affichées dans la norme actuelle.&lt;/p&gt;

&lt;h3&gt;Fenêtre au démarrage&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Au pointeur de la souris&lt;/b&gt; : la fenêtre s&apos;ouvre au pointeur de la souris ; sa position
n&apos;est pas conservée.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;À la dernière position&lt;/b&gt; : elle s&apos;ouvre là où elle était à la dernière fermeture de la
calculatrice.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;À la position enregistrée&lt;/b&gt; : elle s&apos;ouvre là où elle était lors du dernier
&lt;a href=&quot;help:4019&quot;&gt;Enregistrer les réglages&lt;/a&gt;.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Options avancées&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Touche EXE dynamique&lt;/b&gt; : EXE, tant qu&apos;un résultat est affiché, évalue à nouveau la
dernière saisie ; après &lt;tt&gt;Ans*2&lt;/tt&gt;, chaque EXE double le résultat. Désactivée, EXE ne fait
alors rien.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Résultat dans le presse-papiers&lt;/b&gt; : chaque résultat affiché est aussi placé dans le
presse-papiers, tel qu&apos;il est affiché.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Imposer la conformité ISO&lt;/b&gt; : seuls les signes ISO sont acceptés : × ou · pour
multiplier et / pour diviser (&lt;tt&gt;*&lt;/tt&gt;, &lt;tt&gt;**&lt;/tt&gt; et ÷ sont refusés), un nombre ne doit pas
commencer par son séparateur décimal, et &lt;tt&gt;% &amp;amp; @ | ~&lt;/tt&gt; ainsi que les préfixes de base
ne fonctionnent que dans une base autre que décimale ou dans l&apos;affichage Base. L&apos;option
sélectionne « ISO 31-0 » et grise les autres normes.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Options de saisie&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Sensible au Verr. num.&lt;/b&gt; : les chiffres et la touche décimale du pavé numérique
n&apos;actionnent le clavier à l&apos;écran que si Verr. num. est actif ; sinon ils déplacent le curseur
et parcourent l&apos;historique. Les opérateurs du pavé et sa touche Entrée agissent toujours.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Animation des touches&lt;/b&gt; : une touche tapée au clavier montre sa touche à l&apos;écran
enfoncée tant qu&apos;elle est tenue, et agit au relâchement.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Historique de saisie permanent&lt;/b&gt; : l&apos;historique de saisie est conservé dans
&lt;tt&gt;tallypad.his&lt;/tt&gt; d&apos;une exécution à l&apos;autre. Le désactiver supprime le fichier.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>
&lt;p&gt;The product information box shows the program&apos;s name, its version and its stage. The same
box, without its OK button, shows the progress of the start; the switch &lt;tt&gt;/nosplash&lt;/tt&gt;
starts without it. OK, Enter or Esc closes the box.&lt;/p&gt;
&lt;p&gt;See the &lt;a href=&quot;help:1001&quot;&gt;Introduction&lt;/a&gt; for how to use the calculator.&lt;/p&gt;
</source>
        <translation>
&lt;p&gt;La boîte Informations sur le produit affiche le nom du programme, sa version et son stade de
développement. La même boîte, sans son bouton OK, montre la progression du démarrage ; l&apos;option
&lt;tt&gt;/nosplash&lt;/tt&gt; démarre sans elle. OK, Entrée ou Échap ferme la boîte.&lt;/p&gt;
&lt;p&gt;Voir l&apos;&lt;a href=&quot;help:1001&quot;&gt;Introduction&lt;/a&gt; pour savoir comment utiliser la calculatrice.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>TallyPad Help</source>
        <translation>Aide de TallyPad</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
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
&lt;p&gt;TallyPad est une calculatrice scientifique. Sa fenêtre a en haut un affichage d&apos;une ligne et
en dessous un clavier. Vous tapez ou cliquez une expression dans la &lt;b&gt;ligne de saisie&lt;/b&gt; et
appuyez sur &lt;b&gt;EXE&lt;/b&gt; ou sur Entrée ; la valeur prend alors la place de la ligne de saisie dans
la &lt;b&gt;ligne de résultat&lt;/b&gt;. Une lettre ou un chiffre commence une nouvelle expression, tandis
qu&apos;un opérateur comme &lt;tt&gt;+&lt;/tt&gt; poursuit le calcul à partir du résultat : la ligne de saisie
affiche alors &lt;tt&gt;Ans+&lt;/tt&gt;. Ce que vous pouvez taper est décrit dans
&lt;a href=&quot;help:2001&quot;&gt;La ligne de saisie&lt;/a&gt;.&lt;/p&gt;

&lt;h3&gt;La fenêtre&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;F11&lt;/b&gt;, ou un double clic sur un endroit libre de la fenêtre, ouvre et ferme le panneau
étendu à gauche : touches de base, chiffres hexadécimaux, déplacement par mot et par ligne et
d&apos;autres fonctions. La fenêtre s&apos;agrandit vers la gauche ; son bord droit ne bouge pas.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F12&lt;/b&gt; replie le clavier, ne laissant que la ligne d&apos;affichage, et le ramène.&lt;/li&gt;
&lt;li&gt;Déplacez la fenêtre en la faisant glisser par n&apos;importe quel endroit libre de sa surface.&lt;/li&gt;
&lt;li&gt;Le bouton droit de la souris, la touche de menu contextuel ou Maj+F10 ouvre le menu
contextuel ; parcourez-le avec les flèches, choisissez avec Entrée, fermez-le avec Échap.
Au-dessus de la ligne de saisie, il propose les &lt;a href=&quot;help:4014&quot;&gt;bases&lt;/a&gt;, les
&lt;a href=&quot;help:4013&quot;&gt;unités d&apos;angle&lt;/a&gt;, vos &lt;a href=&quot;help:3001&quot;&gt;variables et fonctions&lt;/a&gt; et le
presse-papiers ; au-dessus de la ligne de résultat, les &lt;a href=&quot;help:4011&quot;&gt;modes
d&apos;affichage&lt;/a&gt;, la &lt;a href=&quot;help:4012&quot;&gt;précision&lt;/a&gt;, vos symboles et le presse-papiers ;
partout ailleurs, les modes, les bases, les unités d&apos;angle, la précision et les deux éditeurs de
symboles.&lt;/li&gt;
&lt;li&gt;Le menu &lt;b&gt;TallyPad&lt;/b&gt; de la barre de menus (Alt+T) contient
&lt;a href=&quot;help:4019&quot;&gt;Enregistrer les réglages&lt;/a&gt;, &lt;a href=&quot;help:4020&quot;&gt;Importer des symboles et
Exporter des symboles&lt;/a&gt;, la fenêtre &lt;a href=&quot;help:4030&quot;&gt;Graphe&lt;/a&gt;, &lt;a href=&quot;help:4100&quot;&gt;Options&lt;/a&gt;, cette introduction, le
&lt;a href=&quot;help:contents&quot;&gt;sommaire de l&apos;aide&lt;/a&gt; et les &lt;a href=&quot;help:6001&quot;&gt;Informations sur le
produit&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; affiche l&apos;aide sur l&apos;élément qui a le focus ou sur l&apos;entrée de menu en
surbrillance.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Touches&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Entrée, Entrée du pavé numérique&lt;/td&gt;&lt;td&gt;EXE : évaluer la ligne de saisie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Échap&lt;/td&gt;&lt;td&gt;AC : effacer la ligne de saisie (efface aussi une erreur)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+C&lt;/td&gt;&lt;td&gt;copie le résultat tel que la ligne de résultat l&apos;affiche, ou la partie
sélectionnée de la ligne de saisie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+X, Ctrl+V&lt;/td&gt;&lt;td&gt;couper la sélection, coller ; un saut de ligne collé devient le
séparateur d&apos;instructions &lt;tt&gt;;&lt;/tt&gt;, une tabulation collée un espace&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;ferme la calculatrice, comme sa commande Fermer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Retour arrière&lt;/td&gt;&lt;td&gt;efface le caractère avant le curseur ; tant qu&apos;un résultat ou une
erreur est affiché, ramène la dernière expression pour la modifier, le curseur à l&apos;endroit de
l&apos;erreur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Suppr&lt;/td&gt;&lt;td&gt;DEL : efface le caractère au curseur, ou l&apos;entrée d&apos;historique rappelée si
elle est entièrement sélectionnée ; tant qu&apos;un résultat est affiché, supprime ce résultat de
l&apos;historique des résultats. Maj+Suppr coupe.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Haut, Bas&lt;/td&gt;&lt;td&gt;parcourent l&apos;historique de saisie (plus ancien, plus récent) ; tant
qu&apos;un résultat est affiché, l&apos;historique des résultats&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Gauche, Droite&lt;/td&gt;&lt;td&gt;déplacent le curseur ; tant qu&apos;un résultat est affiché, ramènent
la dernière expression avec le curseur à sa fin (Gauche) ou à son début (Droite)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tab, Maj+Tab&lt;/td&gt;&lt;td&gt;déplacent le curseur d&apos;un mot vers la droite ou la gauche&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;la touche à gauche de 1&lt;/td&gt;&lt;td&gt;tape l&apos;opérateur de puissance &lt;tt&gt;^&lt;/tt&gt; (la touche
x^y)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;pavé numérique&lt;/td&gt;&lt;td&gt;appuie sur les touches correspondantes du clavier ; voir
&lt;a href=&quot;help:4100&quot;&gt;Sensible au Verr. num.&lt;/a&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;*&lt;/tt&gt; et &lt;tt&gt;/&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;tapent les signes de multiplication et de division de
la &lt;a href=&quot;help:4100&quot;&gt;norme&lt;/a&gt; choisie&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;

&lt;h3&gt;Le clavier&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;inv&lt;/b&gt; et &lt;b&gt;hyp&lt;/b&gt; modifient la touche de fonction suivante : inv sin tape
&lt;tt&gt;asin&lt;/tt&gt;, hyp sin &lt;tt&gt;sinh&lt;/tt&gt;, les deux &lt;tt&gt;asinh&lt;/tt&gt; ; inv change x^2, x^3 et x^y en
&lt;tt&gt;sqrt&lt;/tt&gt;, &lt;tt&gt;cbrt&lt;/tt&gt; et &lt;tt&gt;root( ; )&lt;/tt&gt;, ln en &lt;tt&gt;exp&lt;/tt&gt;, lg en &lt;tt&gt;pow10&lt;/tt&gt; et
lb en &lt;tt&gt;pow2&lt;/tt&gt;. Elles restent actives après EXE et s&apos;éteignent après la touche
suivante.&lt;/li&gt;
&lt;li&gt;Tant qu&apos;un résultat est affiché, une touche de fonction place son nom devant le résultat :
&lt;tt&gt;sqrt Ans&lt;/tt&gt;.&lt;/li&gt;
&lt;li&gt;Les touches fléchées du clavier à l&apos;écran font ce que font les flèches ; DEL et AC font ce
que font Suppr et Échap.&lt;/li&gt;
&lt;li&gt;Dans le panneau, &lt;b&gt;bin&lt;/b&gt;, &lt;b&gt;oct&lt;/b&gt;, &lt;b&gt;dec&lt;/b&gt; et &lt;b&gt;hex&lt;/b&gt; affichent la valeur une fois
dans cette base sans changer le mode d&apos;affichage ; &lt;b&gt;b o d h&lt;/b&gt; tapent les préfixes de base
&lt;tt&gt;0b 0o 0d 0h&lt;/tt&gt; ; &lt;b&gt;A&lt;/b&gt; à &lt;b&gt;F&lt;/b&gt; sont des chiffres hexadécimaux ; &lt;b&gt;[ ]&lt;/b&gt; tape un
espace.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Résultats et erreurs&lt;/h3&gt;
&lt;p&gt;Chaque valeur devient le résultat &lt;tt&gt;Ans&lt;/tt&gt; (aussi &lt;tt&gt;ans&lt;/tt&gt;) et s&apos;ajoute à
l&apos;historique des résultats, que lit &lt;tt&gt;hist(n)&lt;/tt&gt; : &lt;tt&gt;hist 0&lt;/tt&gt; est le plus ancien
résultat. Aller au-delà du plus ancien ou du plus récent affiche &amp;lt;No More Results&amp;gt; ; un
pas de plus recommence à l&apos;autre bout.&lt;/p&gt;
&lt;p&gt;Une erreur s&apos;affiche en rouge dans la ligne de résultat. Tant que vous n&apos;appuyez pas sur AC
(ou Échap) ou sur Retour arrière, les autres touches et les commandes de menu sont ignorées.
Retour arrière ramène l&apos;expression avec le curseur là où l&apos;erreur a été trouvée.&lt;/p&gt;
&lt;p&gt;Le mode, la disposition et la position de la fenêtre sont conservés par
&lt;a href=&quot;help:4019&quot;&gt;Enregistrer les réglages&lt;/a&gt; ; les options quand la boîte Options se termine
par OK ; vos symboles à chaque modification.&lt;/p&gt;

&lt;h3&gt;La calculatrice en terminal&lt;/h3&gt;
&lt;p&gt;&lt;tt&gt;tallypad-cli&lt;/tt&gt; est la même calculatrice pour un terminal. Elle évalue chaque
expression donnée sur sa ligne de commande, ou chaque ligne de son entrée standard, comme le
fait EXE, et affiche chaque valeur sur sa propre ligne. Les options précèdent les expressions
(&lt;tt&gt;--&lt;/tt&gt; les termine) ; ses textes sont en anglais :&lt;/p&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--angle rad|deg|grad&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;unité d&apos;angle (radians au départ)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--mode normal|scientific|engineering|fixed|sexagesimal|base&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;mode
d&apos;affichage&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--base 2|8|10|16&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;base de lecture et d&apos;affichage, avec l&apos;affichage
Base&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--precision N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;précision, de 1 à 17 (12 au départ)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--results N&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;conserve les N résultats les plus récents, 0 pour tous
(10000 au départ) ; &lt;tt&gt;hist 0&lt;/tt&gt; est alors le plus ancien résultat conservé&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--standard pm|iso|ascii&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;norme des nombres&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--decimal C&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;le séparateur décimal national (celui des paramètres
régionaux au départ)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--force-iso&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;imposer la conformité ISO&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--positions&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;place la position de l&apos;erreur et une tabulation devant les
lignes d&apos;erreur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--ini NAME&lt;/tt&gt;, &lt;tt&gt;--no-profile&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;le fichier de profil à lire, ou
aucun&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-f FILE&lt;/tt&gt;, &lt;tt&gt;--file FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;évalue chaque ligne du fichier à
cette place de la liste ; &lt;tt&gt;-f -&lt;/tt&gt; y lit l&apos;entrée standard&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--import FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;déclare les symboles d&apos;un fichier de symboles pour cette
exécution seulement&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;--export FILE&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;écrit les symboles utilisateur dans un fichier après les
saisies&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;tt&gt;-h&lt;/tt&gt;, &lt;tt&gt;--help&lt;/tt&gt;, &lt;tt&gt;-V&lt;/tt&gt;, &lt;tt&gt;--version&lt;/tt&gt;&lt;/td&gt;&lt;td&gt;la liste des
options, la version&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Le code de sortie est 0 quand toutes les saisies ont réussi, 1 quand l&apos;une a échoué, 2 pour
une option erronée.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Zoom and contrast</source>
        <translation>Zoom et contraste</translation>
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
&lt;p&gt;&lt;b&gt;Zoom avant&lt;/b&gt; (Ctrl++ ou Ctrl+=) et &lt;b&gt;Zoom arrière&lt;/b&gt; (Ctrl+-) agrandissent ou
réduisent par paliers la fenêtre de la calculatrice et ses boîtes de dialogue : 100, 125, 150,
200, 250 et 300 pour cent. Les touches, leurs légendes et leurs icônes, l&apos;affichage et les
boîtes de dialogue grandissent ensemble et restent nets à chaque taille. &lt;b&gt;Taille réelle&lt;/b&gt;
(Ctrl+0) revient à 100 pour cent. La fenêtre reste sur son écran.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Contraste élevé&lt;/b&gt; dessine chaque légende et chaque icône de touche ainsi que le texte
d&apos;erreur au moins 4,5 fois plus clairs ou plus foncés que ce qui se trouve derrière, en gardant
la couleur de chaque touche. Le texte d&apos;erreur reste lisible sur un thème de bureau sombre dans
les deux réglages.&lt;/p&gt;
&lt;p&gt;Le zoom et le contraste sont conservés pour le prochain démarrage dès qu&apos;ils changent.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphe</translation>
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
&lt;p&gt;&lt;b&gt;Graphe...&lt;/b&gt; dans le menu &lt;b&gt;TallyPad&lt;/b&gt; (Ctrl+G) ouvre la fenêtre Graphe à côté de la
calculatrice. Elle trace jusqu&apos;à quatre expressions en &lt;tt&gt;x&lt;/tt&gt;, chacune dans sa couleur
(bleu, rouge, vert, violet), sur l&apos;intervalle de &lt;b&gt;Début&lt;/b&gt; à &lt;b&gt;Fin&lt;/b&gt; (au départ de -10 à
10). Tapez une expression comme dans la ligne de saisie, par exemple &lt;tt&gt;x*sin(1/x)&lt;/tt&gt; ou
&lt;tt&gt;tan x&lt;/tt&gt; ; le nom seul d&apos;une fonction d&apos;un argument, comme &lt;tt&gt;f&lt;/tt&gt; ou &lt;tt&gt;sqrt&lt;/tt&gt;,
trace &lt;tt&gt;f(x)&lt;/tt&gt;. Les bornes de l&apos;intervalle sont elles aussi des expressions
(&lt;tt&gt;-2*pi&lt;/tt&gt;).&lt;/p&gt;
&lt;p&gt;Un graphe est calculé à part de la calculatrice : il n&apos;ajoute rien à l&apos;historique des
résultats, laisse &lt;tt&gt;Ans&lt;/tt&gt; et vos variables intacts, et &lt;tt&gt;x&lt;/tt&gt; n&apos;est jamais une
variable. Il utilise l&apos;&lt;a href=&quot;help:4013&quot;&gt;unité d&apos;angle&lt;/a&gt; courante, et ses graduations le
&lt;a href=&quot;help:4011&quot;&gt;mode d&apos;affichage&lt;/a&gt; et le séparateur décimal courants.&lt;/p&gt;

&lt;h3&gt;Là où une fonction n&apos;est pas définie&lt;/h3&gt;
&lt;p&gt;Là où une expression ne peut pas être évaluée, le graphe ombre ce tronçon de l&apos;axe des x dans
la couleur de la courbe et en donne la raison, comme le ferait la ligne de résultat :
&lt;tt&gt;sqrt(x)&lt;/tt&gt; est ombré de -10 à 0 avec «&#xa0;Domain error (sqrt)&#xa0;», &lt;tt&gt;1/x&lt;/tt&gt; en 0 avec
«&#xa0;Divide by Zero&#xa0;». Laissez le pointeur sur un tronçon ombré pour lire sa raison ; la liste
sous le graphe les nomme tous. Une courbe n&apos;est jamais reliée à travers un pôle, un saut ou un
échec : &lt;tt&gt;tan x&lt;/tt&gt; ne montre aucune ligne verticale à ses pôles, &lt;tt&gt;int(x)&lt;/tt&gt; fait des
marches.&lt;/p&gt;

&lt;h3&gt;Se déplacer&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;td&gt;Gauche, Droite, Haut, Bas&lt;/td&gt;&lt;td&gt;décalent la vue d&apos;un dixième&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;+ et -&lt;/td&gt;&lt;td&gt;zoom avant et arrière autour du centre&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;0&lt;/td&gt;&lt;td&gt;retour à l&apos;intervalle de Début à Fin, avec une hauteur choisie pour contenir
les courbes&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;molette de la souris&lt;/td&gt;&lt;td&gt;zoom autour du pointeur&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;glisser&lt;/td&gt;&lt;td&gt;décale la vue&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;La ligne sous le graphe donne x et chaque f(x) au réticule, tels que la ligne de résultat les
affiche : le réticule suit le pointeur, et après une touche il se place au centre. Alt+G
affiche le graphe, Alt+V le tableau &lt;b&gt;Valeurs&lt;/b&gt;, qui liste x et f(x), ou la raison de
l&apos;échec, à chaque graduation de l&apos;axe des x, pour la lecture avec un lecteur d&apos;écran.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Exporter en PNG...&lt;/b&gt; et &lt;b&gt;Exporter en SVG...&lt;/b&gt; enregistrent le graphe comme image à
sa taille à l&apos;écran. La taille de la fenêtre et ses expressions sont conservées pour la
prochaine fois.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Cursor left</source>
        <translation>Curseur à gauche</translation>
    </message>
    <message>
        <source>Cursor right</source>
        <translation>Curseur à droite</translation>
    </message>
    <message>
        <source>History back</source>
        <translation>Historique précédent</translation>
    </message>
    <message>
        <source>History forward</source>
        <translation>Historique suivant</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>power of ten</source>
        <translation>puissance de dix</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme naturel</translation>
    </message>
    <message>
        <source>exponential function</source>
        <translation>fonction exponentielle</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Hyperbolique</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arc sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arc cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arc tangente</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x au carré</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x au cube</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>racine cubique</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>x puissance y</translation>
    </message>
    <message>
        <source>root</source>
        <translation>racine</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Tout effacer</translation>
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
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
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
        <translation>Moins</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Début de ligne</translation>
    </message>
    <message>
        <source>Word left</source>
        <translation>Mot à gauche</translation>
    </message>
    <message>
        <source>Word right</source>
        <translation>Mot à droite</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Random number</source>
        <translation>Nombre aléatoire</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Binary logarithm</source>
        <translation>Logarithme binaire</translation>
    </message>
    <message>
        <source>power of two</source>
        <translation>puissance de deux</translation>
    </message>
    <message>
        <source>Fractional part</source>
        <translation>Partie fractionnaire</translation>
    </message>
    <message>
        <source>Result history value</source>
        <translation>Valeur de l&apos;historique des résultats</translation>
    </message>
    <message>
        <source>Arc tangent of y and x</source>
        <translation>Arc tangente de y et x</translation>
    </message>
    <message>
        <source>Integer part</source>
        <translation>Partie entière</translation>
    </message>
    <message>
        <source>Absolute value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Equals sign</source>
        <translation>Signe égal</translation>
    </message>
    <message>
        <source>Show in binary</source>
        <translation>Afficher en binaire</translation>
    </message>
    <message>
        <source>Binary prefix</source>
        <translation>Préfixe binaire</translation>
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
        <translation>Afficher en octal</translation>
    </message>
    <message>
        <source>Octal prefix</source>
        <translation>Préfixe octal</translation>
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
        <translation>Afficher en décimal</translation>
    </message>
    <message>
        <source>Decimal prefix</source>
        <translation>Préfixe décimal</translation>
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
        <translation>Afficher en hexadécimal</translation>
    </message>
    <message>
        <source>Hexadecimal prefix</source>
        <translation>Préfixe hexadécimal</translation>
    </message>
    <message>
        <source>Statement separator</source>
        <translation>Séparateur d&apos;instructions</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Deux-points</translation>
    </message>
    <message>
        <source>Keyboard: %1</source>
        <translation>Clavier : %1</translation>
    </message>
    <message>
        <source>No keyboard key</source>
        <translation>Aucune touche du clavier</translation>
    </message>
    <message>
        <source>; with Inverse: %1</source>
        <translation>; avec Inverse : %1</translation>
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
        <translation>Scientifique</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingénieur</translation>
    </message>
    <message>
        <source>Fixed point</source>
        <translation>Virgule fixe</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagésimal</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Radians (rad)</source>
        <translation>Radians (rad)</translation>
    </message>
    <message>
        <source>Degrees (deg)</source>
        <translation>Degrés (deg)</translation>
    </message>
    <message>
        <source>Grads (gon)</source>
        <translation>Grades (gon)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Variables...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Functions...</source>
        <translation>Fonctions...</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Mi~nimize</source>
        <translation>Réd~uire</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>~Save settings</source>
        <translation>Enregi~strer les réglages</translation>
    </message>
    <message>
        <source>~Import symbols...</source>
        <translation>~Importer des symboles...</translation>
    </message>
    <message>
        <source>~Export symbols...</source>
        <translation>E~xporter des symboles...</translation>
    </message>
    <message>
        <source>~Options...</source>
        <translation>~Options...</translation>
    </message>
    <message>
        <source>Intro~duction</source>
        <translation>Intro~duction</translation>
    </message>
    <message>
        <source>~Help contents</source>
        <translation>Sommaire de l&apos;~aide</translation>
    </message>
    <message>
        <source>~Product information</source>
        <translation>Informations sur le ~produit</translation>
    </message>
    <message>
        <source>P~lot...</source>
        <translation>~Graphe...</translation>
    </message>
    <message>
        <source>~Zoom in</source>
        <translation>~Zoom avant</translation>
    </message>
    <message>
        <source>Zoom o~ut</source>
        <translation>Zoom a~rrière</translation>
    </message>
    <message>
        <source>~Actual size</source>
        <translation>~Taille réelle</translation>
    </message>
    <message>
        <source>Hi~gh contrast</source>
        <translation>~Contraste élevé</translation>
    </message>
    <message>
        <source>~Mode</source>
        <translation>~Mode</translation>
    </message>
    <message>
        <source>~Edit</source>
        <translation>É~diter</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Settings cannot be saved: %1 cannot be written. TallyPad goes on, but options, symbols, layout and history changed in this run will be lost when it ends.</source>
        <translation>Impossible d&apos;enregistrer les réglages : %1 ne peut pas être écrit. TallyPad continue, mais les options, symboles, disposition et historique modifiés pendant cette session seront perdus à la fermeture.</translation>
    </message>
    <message>
        <source>Settings cannot be saved now: another program holds the lock of %1. TallyPad goes on and tries again at each change; what cannot be saved then is lost when it ends.</source>
        <translation>Impossible d&apos;enregistrer les réglages pour l&apos;instant : un autre programme détient le verrou de %1. TallyPad continue et réessaie à chaque modification ; ce qui ne peut pas être enregistré sera perdu à la fermeture.</translation>
    </message>
    <message>
        <source>Settings could not be saved as TallyPad closes: %1 cannot be written. The layout, the window&apos;s position and the last answer of this run are lost.</source>
        <translation>Impossible d&apos;enregistrer les réglages à la fermeture de TallyPad : %1 ne peut pas être écrit. La disposition, la position de la fenêtre et le dernier résultat de cette session sont perdus.</translation>
    </message>
    <message>
        <source>The input history cannot be saved: %1 cannot be written. TallyPad goes on, but the lines entered in this run will be lost when it ends.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique de saisie : %1 ne peut pas être écrit. TallyPad continue, mais les lignes saisies pendant cette session seront perdues à la fermeture.</translation>
    </message>
    <message>
        <source>The input history could not be saved as TallyPad closes: %1 cannot be written. The lines entered in this run are lost.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique de saisie à la fermeture de TallyPad : %1 ne peut pas être écrit. Les lignes saisies pendant cette session sont perdues.</translation>
    </message>
    <message>
        <source>Not every variable can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation>Toutes les variables ne peuvent pas être enregistrées : %1 en garde 64, et celles de cette fenêtre passent en premier. Celles-ci, enregistrées depuis une autre fenêtre, n&apos;y sont plus conservées : %2.</translation>
    </message>
    <message>
        <source>Not every function can be saved: %1 keeps 64, and those of this window come first. These, saved from another window, are no longer kept there: %2.</source>
        <translation>Toutes les fonctions ne peuvent pas être enregistrées : %1 en garde 64, et celles de cette fenêtre passent en premier. Celles-ci, enregistrées depuis une autre fenêtre, n&apos;y sont plus conservées : %2.</translation>
    </message>
    <message>
        <source>The settings folder %1 (from %2) cannot be used: it is not a folder TallyPad can make its own folder in. The settings are kept in %3 instead.</source>
        <translation>Le dossier de réglages %1 (d&apos;après %2) est inutilisable : TallyPad ne peut pas y créer son propre dossier. Les réglages sont conservés dans %3 à la place.</translation>
    </message>
    <message>
        <source>The symbol could not be updated. Check that the declaration is valid.</source>
        <translation>Le symbole n&apos;a pas pu être mis à jour. Vérifiez que la déclaration est valide.</translation>
    </message>
    <message>
        <source>Variable list space exhausted.</source>
        <translation>Plus de place dans la liste des variables.</translation>
    </message>
    <message>
        <source>Function list space exhausted.</source>
        <translation>Plus de place dans la liste des fonctions.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The INI file is either newer or much older than the current program version. Proceed anyway?</source>
        <translation>Le fichier INI est soit plus récent, soit beaucoup plus ancien que la version actuelle du programme. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for import.</source>
        <translation>Le fichier de symboles &apos;%s&apos; n&apos;a pas pu être ouvert pour l&apos;importation.</translation>
    </message>
    <message>
        <source>Symbol file &apos;%s&apos; could not be opened for export.</source>
        <translation>Le fichier de symboles &apos;%s&apos; n&apos;a pas pu être ouvert pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>Symbol could not be exported/written to file. Export aborted.</source>
        <translation>Le symbole n&apos;a pas pu être exporté/écrit dans le fichier. Exportation interrompue.</translation>
    </message>
    <message>
        <source>Symbol could not be imported/read from file. Import aborted.</source>
        <translation>Le symbole n&apos;a pas pu être importé/lu depuis le fichier. Importation interrompue.</translation>
    </message>
    <message>
        <source>Floating point exception (%X). This may sometimes be caused by a corrupt INI file. In order to correct the problem you may have to delete the file %s and restart the calculator. You can choose to ignore the exception at your own risk. Ignore?</source>
        <translation>Exception de virgule flottante (%X). Elle peut venir d&apos;un fichier INI endommagé. Pour corriger le problème, il faudra peut-être supprimer le fichier %s et redémarrer la calculatrice. Vous pouvez ignorer l&apos;exception à vos risques. Ignorer ?</translation>
    </message>
    <message>
        <source>Not exported, as no number can be written for their values: %1. The file names them in comment lines.</source>
        <translation>Non exportées, car aucun nombre ne peut être écrit pour leurs valeurs : %1. Le fichier les cite dans des lignes de commentaire.</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Plot</source>
        <translation>Graphe</translation>
    </message>
    <message>
        <source>Arrows pan, plus and minus zoom, 0 resets; the readout names the values at the crosshair</source>
        <translation>Les flèches déplacent la vue, plus et moins zooment, 0 la rétablit ; la ligne en dessous donne les valeurs au réticule</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>pas de valeur</translation>
    </message>
    <message>
        <source>f%1(x) = %2</source>
        <translation>f%1(x) = %2</translation>
    </message>
    <message>
        <source>f%1: %2</source>
        <translation>f%1 : %2</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>pas de valeur</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphe</translation>
    </message>
    <message>
        <source>Expression %1, %2</source>
        <translation>Expression %1, %2</translation>
    </message>
    <message>
        <source>f&amp;%1(x) =</source>
        <translation>f&amp;%1(x) =</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>Exporter en &amp;SVG...</translation>
    </message>
    <message>
        <source>Export &amp;PNG...</source>
        <translation>Exporter en &amp;PNG...</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>P&amp;lot</source>
        <translation>&amp;Graphe</translation>
    </message>
    <message>
        <source>&amp;Values</source>
        <translation>&amp;Valeurs</translation>
    </message>
    <message>
        <source>Plot and values</source>
        <translation>Graphe et valeurs</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Failing intervals</source>
        <translation>Intervalles en échec</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>From must be less than To</source>
        <translation>Début doit être inférieur à Fin</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>f%1: %2: %3</source>
        <translation>f%1 : %2 : %3</translation>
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
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Création de la fenêtre principale...</translation>
    </message>
    <message>
        <source>Loading user symbols...</source>
        <translation>Chargement des symboles utilisateur...</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Input</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
</TS>
