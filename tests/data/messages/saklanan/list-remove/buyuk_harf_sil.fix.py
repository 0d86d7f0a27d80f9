sepet = ["elma", "armut", "muz"]
print("Sepet:", sepet)
sepet.remove("elma")
print("Kalan:", sepet)
