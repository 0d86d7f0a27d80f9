ad = "Deniz"
print(ad.length())
