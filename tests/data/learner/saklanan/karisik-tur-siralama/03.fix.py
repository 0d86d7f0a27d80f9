notlar = [70]
print("İlk sınav notunuz 70 olarak kaydedildi.")
for i in range(2, 5):
    yeni = input(str(i) + ". sınav notu: ")
    notlar.append(int(yeni))

notlar.sort()
print("Notlarınız (küçükten büyüğe):", notlar)
print("En düşük notunuz silindi:", notlar.pop(0))
print("Kalan ortalama:", round(sum(notlar) / len(notlar), 2))
