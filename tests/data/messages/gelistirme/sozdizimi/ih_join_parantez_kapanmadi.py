kelimeler = []
for i in range(3):
    k = input(f"{i + 1}. kelime: ")
    kelimeler.append(k)
cumle = " ".join(kelimeler
print(cumle.capitalize() + ".")
print("Toplam karakter:", len(cumle))
