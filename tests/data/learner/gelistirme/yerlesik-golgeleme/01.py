notlar = [70, 85, 90, 65, 80]
sum = 0
for n in notlar:
    sum = sum + n
print("Notların toplamı:", sum)
ortalama = sum(notlar) / len(notlar)
print("Ortalama:", ortalama)
if ortalama >= 75:
    print("Sınıf hedefe ulaştı.")
