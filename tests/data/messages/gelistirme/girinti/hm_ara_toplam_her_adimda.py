def harcama_takibi(harcamalar):
    toplam = 0
    for h in harcamalar:
        toplam += h
      # her harcamadan sonra ara toplamı göster
      print("Ara toplam:", toplam)
    return toplam

adet = int(input("Kaç harcama var? "))
liste = []
for i in range(adet):
    liste.append(int(input("Harcama: ")))
print("Genel toplam:", harcama_takibi(liste))
