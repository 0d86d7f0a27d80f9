ali = {"matematik", "fizik", "kimya"}
ayse = set()
ayse.add("fizik")
ayse.add("biyoloji")
ayse.add("kimya")
ortak = ali & ayse
print("Ortak dersler:", sorted(ortak))
print("Sadece Ali:", sorted(ali - ayse))
print("Hepsi:", len(ali | ayse))
