ingilizce = {"kedi": "cat", "köpek": "dog", "kuş": "bird"}
kelime = input("Türkçe kelime: ").lower()
if kelime in ingilizce:
    print("İngilizcesi:", ingilizce[kelime])
else:
    print("Sözlükte yok")
