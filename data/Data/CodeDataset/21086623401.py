# Zamanlayıcı ve saat programları
import time

def geri_sayim(saniye):
    while saniye > 0:
        dakika = saniye // 60
        kalan = saniye % 60
        print(f"{dakika:02d}:{kalan:02d}")
        time.sleep(1)
        saniye -= 1
    print("Süre doldu!")

sure = int(input("Kaç saniye geri sayılsın? "))
geri_sayim(sure)

# Tepki süresi ölçmek
input("Hazır olunca Enter'a basın...")
print("Bekleyin...")
time.sleep(2)
baslangic = time.time()
input("ŞİMDİ Enter'a basın!")
gecen = time.time() - baslangic
print("Tepki süreniz:", round(gecen, 3), "saniye")
if gecen < 0.3:
    print("Çok hızlısınız!")
elif gecen < 0.6:
    print("İyi bir süre.")
else:
    print("Biraz yavaş.")

# Tur zamanları
turlar = []
for i in range(3):
    input(f"{i + 1}. turu bitirince Enter'a basın")
    turlar.append(time.time())
for i in range(1, len(turlar)):
    print(f"{i + 1}. tur süresi: {turlar[i] - turlar[i - 1]:.2f} sn")

# Saat biçimleri
from datetime import datetime, timedelta
simdi = datetime.now()
print("Saat:", simdi.strftime("%H:%M:%S"))
yarin = simdi + timedelta(days=1)
print("Yarın:", yarin.strftime("%d.%m.%Y"))
dogum_gunu = datetime(2010, 5, 19)
fark = simdi - dogum_gunu
print("Doğduğunuzdan bu yana", fark.days, "gün geçti.")
gun_adlari = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
print("Bugün:", gun_adlari[simdi.weekday()])
