sozluk = {"elma": "apple", "kitap": "book", "kedi": "cat"}
kelime = input("Türkçe kelime: ")
print(f"İngilizcesi: {sozluk.get(kelime, 'bilinmiyor')}")
print("Sözlükte", len(sozluk), "kelime var.")
