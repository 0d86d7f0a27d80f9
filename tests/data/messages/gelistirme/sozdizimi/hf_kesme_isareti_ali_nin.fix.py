ad = input("Adın: ")
puan = int(input("Notun: "))
if puan >= 50:
    print('Tebrikler', ad, "- Ali'nin notu geçer:", puan)
else:
    print('Maalesef kaldın', ad)
