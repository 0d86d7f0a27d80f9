kelimeler = ["elma", "muz", "karpuz"]
print("Kelimeler:", kelimeler)
sirali = sorted(key=len, kelimeler)
print("Uzunluğa göre:", sirali)
