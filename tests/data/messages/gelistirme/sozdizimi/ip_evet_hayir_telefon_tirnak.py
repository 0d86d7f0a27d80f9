cevap = input("Ödevini yaptın mı? (evet/hayır) ")
if cevap == “evet”:
    print("Aferin, oyun oynayabilirsin.")
else:
    print("Önce ödevini bitir!")
