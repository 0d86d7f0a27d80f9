liste = []
for i in range(4):
    liste.append(int(input("Sayı: ")))
print("En büyük:", max(liste))
print("En küçük:", min(liste))
print("Fark:", max(liste) - min(liste))
