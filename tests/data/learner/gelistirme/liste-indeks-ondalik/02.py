harfler = ["FF", "FF", "FF", "FF", "FD", "DD", "CC", "BB", "BA", "AA", "AA"]

puan = int(input("Puanınızı girin (0-100): "))
harf = harfler[puan / 10]
print("Harf notunuz:", harf)

if harf == "FF":
    print("Dersi tekrar almalısınız.")
else:
    print("Dersi geçtiniz.")
