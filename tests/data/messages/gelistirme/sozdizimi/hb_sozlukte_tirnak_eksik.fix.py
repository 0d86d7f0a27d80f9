sözlük = {"kedi": "cat", "köpek": "dog", "kuş": "bird"}
kelime = input("Türkçe kelime: ")
print(sözlük.get(kelime, "Bilmiyorum"))
