notlar = []
for i in range(3):
    n = int(input(str(i + 1) + ". notu girin: "))
    notlar.append(n)
ortalama = sum(notlar) / len(notlar)
print("Ortalama:", ortalama)
if ortalama >= 50:
    print("Dersi geçtiniz")
