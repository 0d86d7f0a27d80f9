sepet = ["elma", "armut", "muz"]
print("Sepet:", sepet)
sepet.remove("Elma")
print("Kalan:", sepet)
