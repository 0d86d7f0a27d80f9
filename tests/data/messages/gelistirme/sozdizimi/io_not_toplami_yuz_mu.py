notlar = [30, 25, 45]
print("Notlar:", notlar)
print("Toplam 100 mü?", sum(notlar) = 100)
print("Ortalama:", sum(notlar) / len(notlar))
