# girdi: 3725
import time

saniye = int(input("Saniye: "))
saat = saniye // 3600
dakika = (saniye % 3600) // 60
kalan = saniye % 60
print("{} saat {} dakika {} saniye".format(saat, dakika, kalan))
baslangic = time.time()
sonuc = sum(range(1000))
print("Toplam:", sonuc, "süre ölçüldü:", time.time() >= baslangic)
