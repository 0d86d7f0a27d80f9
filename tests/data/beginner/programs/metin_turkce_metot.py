ad = "ayşe"
print(ad.buyut())
