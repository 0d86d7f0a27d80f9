kelime = "kedi"
print(kelime[10])
