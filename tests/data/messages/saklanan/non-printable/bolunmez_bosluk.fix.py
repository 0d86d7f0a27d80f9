print("Toplam hesaplanıyor")
toplam = 0
for i in range(5):
    toplam += i
print(toplam)
