fatura = {"elektrik": 450, "su"; 180, "doğalgaz": 900}
toplam = 0
for kalem in fatura:
    toplam += fatura[kalem]
print("Aylık fatura toplamı:", toplam, "TL")
