sozluk = {"kedi": "cat", "köpek": "dog", "kuş": "bird", "balık": "fish"}
cumle = "kedi köpek balık"
ceviri = []
for kelime in cumle.split():
    ceviri.append(sozluk[kelime])
print(" ".join(ceviri))
print("Sözlükte", len(sozluk), "kelime var")
