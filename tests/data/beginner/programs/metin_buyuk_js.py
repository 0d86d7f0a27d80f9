ad = "deniz"
print(ad.toUpperCase())
