sicakliklar = [21, 24, 19, 26, 30, 28, 22]
gunler = ["Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"]
for i in range(7):
    print(gunler[i], ":", sicakliklar[i], "derece")

from statistics import mean, median
print("Haftalık ortalama:", round(mean(sicakliklar), 1))
print("Ortanca değer:", median(sicakliklar))
print("En sıcak gün:", gunler[sicakliklar.index(max(sicakliklar))])
