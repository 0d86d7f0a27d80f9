kelimeler = ["kitap", "kedi", "masa", "okul"]
sozluk = {"elma": "apple", "kitap": "book, "okul": "school", "kedi": "cat"}
bilinen = 0
for kelime in kelimeler:
    if kelime in sozluk:
        print(kelime, "->", sozluk[kelime])
        bilinen += 1
    else:
        print(kelime, "sözlükte yok")
print("Çevrilen kelime sayısı:", bilinen)
