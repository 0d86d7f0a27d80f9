notlar = [62, 45, 78, 50, 88]
print("Eski notlar:", notlar)
for i in range(len(notlar)):
    notlar[i] = notlar[i] + 5
print("Herkese 5 puan eklendi.")
print("Yeni notlar:", notlar)
geçen = 0
for n in notlar:
    if n >= 50:
        geçen = geçen + 1
print("Geçen öğrenci sayısı:", geçen)
