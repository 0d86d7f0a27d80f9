import random

random.seed(7)
takimlar = ["Kartallar", "Aslanlar", "Kaplanlar", "Şahinler"]

print("Kura çekimi başlıyor!")
for takim in takimlar:
    sira = random.randomint(1, 100)
    print(takim, "kura numarası:", sira)
print("Kura bitti, başarılar!")
