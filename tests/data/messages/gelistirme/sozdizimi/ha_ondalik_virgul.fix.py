print("Not ortalamanızı girin (0-5 arası)")
ortalama = float(input("Ortalama: "))
if ortalama >= 4.5:
    print("Takdir belgesi aldınız!")
elif ortalama >= 3.5:
    print("Teşekkür belgesi aldınız!")
else:
    print("Belge alamadınız.")
