input('Ad: ') = ad
print(ad)
