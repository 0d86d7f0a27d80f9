ad = "  Ali  "
print(ad.trim())
